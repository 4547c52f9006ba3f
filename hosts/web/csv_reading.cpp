// ajuste-csv.js reads CSV text.
#include "hosts/web/csv_upload.h"

bool readUploadedTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                       std::vector<std::string>& sheets, std::string& problem) {
  // CSV text has no sheets, so names left by an earlier reading are dropped.
  sheets.clear();
  return readCsvTable(bytes, how, table, problem);
}
