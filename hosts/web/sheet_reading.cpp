// ajuste-sheet.js reads a spreadsheet's sheet (.ods, .xlsx).
#include "hosts/web/csv_upload.h"
#include "labdata/spreadsheet_table.h"

bool readUploadedTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                       std::vector<std::string>& sheets, std::string& problem) {
  return readSpreadsheetTable(bytes, how, table, problem, &sheets);
}
