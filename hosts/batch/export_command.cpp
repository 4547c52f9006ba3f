// export: a data file's table as CSV for a spreadsheet.
#include <string>

#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/csv_text.h"
#include "table/data_set.h"

int exportCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  const bool decimalComma = line.has("--decimal-comma");
  std::string why;
  if (!loadDataFile(in, why)) return refuse(in + ": " + why);
  // Spanish spreadsheets read a comma as the decimal sign: their columns are
  // separated by semicolons.
  const char separator = decimalComma ? ';' : ',';
  const std::string sep(1, separator);
  std::string csv = "X" + sep + "eX" + sep + "Y" + sep + "eY\r\n";
  for (float i = 1; walksPoint(i, dataSet.N); i = i + 1) {
    const int p = static_cast<int>(i);
    csv += numberField(dataSet.X[p], decimalComma) + sep +
           numberField(dataSet.eX[p], decimalComma) + sep +
           numberField(dataSet.Y[p], decimalComma) + sep +
           numberField(dataSet.eY[p], decimalComma) + "\r\n";
  }
  const bool made = makeNewFile(
      out, line.has("--force"),
      [&](const std::string& temp, std::string& failure) { return writeBytes(temp, csv, failure); },
      why);
  return made ? 0 : refuse(why);
}
