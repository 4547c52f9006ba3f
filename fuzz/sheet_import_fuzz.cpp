// Fuzzes the spreadsheets' reader on any bytes taken for a workbook (the
// seeds are Calc's .ods and .xlsx with their entries stored, so that changed
// bytes reach the XML): it reads a sheet or refuses without fault, and a
// refusal is one line of text without control characters; a data set it
// fills is one the CSV's import would make (imported_data_set.h). The first
// byte picks a column choice and a transform.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/imported_data_set.h"
#include "labdata/spreadsheet_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  CsvImport how;
  std::string why;
  if (choice & 1) parseColumnChoice("1,-,2,-", how.reading.columns, why);
  if (choice & 2) parseTransform("ln", how.transformY, why);
  if (choice & 4) parseTransform("pow:-1.5", how.transformX, why);
  if (choice & 8) how.reading.sheet = "Hoja1";
  how.round = (choice & 16) != 0;
  DataSet into{};
  std::string refusal;
  const bool read = importSpreadsheet(bytes, how, into, refusal);
  checkImport(read, into, refusal);
  return 0;
}
