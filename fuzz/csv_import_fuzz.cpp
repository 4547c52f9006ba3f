// Fuzzes the CSV importer on any bytes, with the options a first byte picks:
// it reads a table or refuses without fault, a refusal is one line of text
// without control characters, and a data set it fills holds at most 100
// finite points, titles a data file carries as they stand and ranges that
// hold every point.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/data_file.h"
#include "labdata/csv_import.h"
#include "platform/number_text.h"

namespace {

bool carriedByADataFile(const std::string& title) {
  if (title.empty() || title.size() > longestTitle || title.front() == '"' ||
      title.front() == ' ' || title.back() == ' ')
    return false;
  if (title.find(',') != std::string::npos && title.find('"') != std::string::npos) return false;
  for (unsigned char c : title)
    if (c < 32 || c == 127) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  CsvImport how;
  const char separators[] = {0, ',', ';', '\t'};
  how.reading.separator = separators[choice & 3];
  how.reading.decimal = static_cast<DecimalSign>((choice >> 2) % 3);
  how.reading.encoding = static_cast<TextEncoding>((choice >> 4) % 5);
  std::string why;
  if (choice & 0x80) parseGivenError("2%", how.reading.eY, why);
  DataSet into{};
  std::string refusal;
  if (!importCsv(bytes, how, into, refusal)) {
    if (refusal.empty() || into.N != 0) std::abort();
    for (unsigned char c : refusal)
      if (c < 32 || c == 127) std::abort();
    return 0;
  }
  if (!(into.N >= 1 && into.N <= pointCapacity)) std::abort();
  for (int i = 1; i <= static_cast<int>(into.N); ++i)
    if (!std::isfinite(into.X[i]) || !std::isfinite(into.eX[i]) || !std::isfinite(into.Y[i]) ||
        !std::isfinite(into.eY[i]))
      std::abort();
  if (!carriedByADataFile(into.ordinateTitle) || !carriedByADataFile(into.abscissaTitle) ||
      !carriedByADataFile(into.graphTitle))
    std::abort();
  if (!(into.xMin < into.xMax) || !(into.yMin < into.yMax)) std::abort();
  // The ranges show every point, and a data file keeps them as they are.
  for (const float end : {into.xMin, into.xMax, into.yMin, into.yMax}) {
    float back = 0;
    if (!pc::parseNumberItem(pc::numberString(end), back) || back != end) std::abort();
  }
  for (int i = 1; i <= static_cast<int>(into.N); ++i)
    if (into.X[i] < into.xMin || into.X[i] > into.xMax || into.Y[i] < into.yMin ||
        into.Y[i] > into.yMax)
      std::abort();
  return 0;
}
