#include "files/data_file.h"

#include <array>
#include <string>

#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/files.h"
#include "platform/print.h"
#include "table/single.h"

using pc::Extended;

namespace {

// A text as the file holds it. A title with a comma would end at the comma
// when read: it is written between double quotes, which the reader takes as
// one item. A title that holds a comma holds no double quote (the line input
// and the reader both end a quoted item at the next one), so the quotes are
// always enough. Every other text is written as it stands.
std::string fileTextOf(const std::string& text) {
  if (text.find(',') == std::string::npos || text.find('"') != std::string::npos) return text;
  return '"' + text + '"';
}

// One record: the value, a zone advance, the text and CR LF.
void writeRecord(float value, const std::string& text) {
  pc::fileNumber(value, pc::Then::zone);
  pc::fileText(fileTextOf(text));
}

struct Record {
  float value;
  std::string tag;
};

// Where a point record's value goes: the slot of point j, which must exist.
float& pointSlot(DataSet::Points& values, float j) {
  if (!(j >= 1 && j <= pointCapacity)) pc::raiseError(badDataFileError);
  return values[static_cast<int>(j)];
}

}  // namespace

void writeDataFile(const DataSet& data) {
  writeRecord(data.yMax, data.ordinateTitle);
  writeRecord(data.yMin, data.graphTitle);
  writeRecord(data.xMax, data.abscissaTitle);
  writeRecord(data.xMin, "-");
  for (float i = 1; walksPoint(i, data.N); ++i) {
    const int p = static_cast<int>(i);
    writeRecord(data.X[p], "x");
    writeRecord(data.eX[p], "ex");
    writeRecord(data.Y[p], "y");
    writeRecord(data.eY[p], "ey");
  }
  writeRecord(0, "*");
  pc::closeFile();
}

void readDataFile(DataSet& data) {
  pc::boundFileInput({longestNumberField, longestTitle, longestRecordLine, badDataFileError});
  data.yMax = pc::fileInputNumber();
  data.ordinateTitle = pc::fileInputText();
  data.yMin = pc::fileInputNumber();
  data.graphTitle = pc::fileInputText();
  data.xMax = pc::fileInputNumber();
  data.abscissaTitle = pc::fileInputText();
  data.xMin = pc::fileInputNumber();
  pc::fileInputText();  // "-", of no meaning

  // Entry k holds the k-th tagged record; entry 0 is not used.
  std::array<Record, recordCapacity + 1> records{};
  float k = 0;  // tagged records read
  float j = 1;  // the point the next point record fills
  for (;;) {
    k = single(Extended(k) + 1);
    if (k > recordCapacity) pc::raiseError(badDataFileError);  // before reading it
    Record& record = records[static_cast<int>(k)];
    record.value = pc::fileInputNumber();
    record.tag = pc::fileInputText();
    if (record.tag == "x") {
      pointSlot(data.X, j) = record.value;
    } else if (record.tag == "ex") {
      pointSlot(data.eX, j) = record.value;
    } else if (record.tag == "y") {
      pointSlot(data.Y, j) = record.value;
    } else if (record.tag == "ey") {
      pointSlot(data.eY, j) = record.value;
      j = single(Extended(j) + 1);
    } else if (record.tag == "*") {
      pc::closeFile();
      break;
    }
    // Any other tag stores nothing, but the record has been counted.
  }
  data.N = single((Extended(k) - 1) / 4);
}
