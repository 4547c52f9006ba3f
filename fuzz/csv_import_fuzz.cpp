// Fuzzes the CSV importer on any bytes, with the options a first byte picks:
// it reads a table or refuses without fault, a refusal is one line of text
// without control characters, and a data set it fills holds at most 100
// finite points, titles a data file carries as they stand and ranges that
// hold every point (imported_data_set.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/imported_data_set.h"
#include "labdata/csv_import.h"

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
  const bool read = importCsv(bytes, how, into, refusal);
  checkImport(read, into, refusal);
  return 0;
}
