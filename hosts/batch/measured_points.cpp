/*
 * Loads the points that a fit command works on, filling the shared data set and the caller's list
 * together. The path's ending chooses between a data file and a table. A data file's points are
 * copied back out of the data set; a table's come from its parsed rows, once importTable has
 * succeeded.
 */
#include "hosts/batch/measured_points.h"

#include "analysis/fit_status.h"
#include "hosts/batch/batch_files.h"
#include "labdata/csv_import.h"
#include "labdata/csv_table.h"
#include "labdata/spreadsheet_table.h"
#include "labdata/workbook.h"
#include "table/data_set.h"

bool isTableFile(const std::string& path) {
  return hasEnding(path, ".csv") || hasEnding(path, ".ods") || hasEnding(path, ".xlsx");
}

bool loadMeasuredPoints(const std::string& path, std::vector<Measurement>& points,
                        std::string& why) {
  points.clear();
  if (!isTableFile(path)) {
    if (!loadDataFile(path, why)) return false;
    points = dataSetMeasurements();
    return true;
  }
  std::string bytes;
  if (!readInput(path, csvByteLimit, bytes, why)) return false;
  clearDataSet();
  CsvImport how;
  how.forDataFile = false;  // the fit takes the table's own digits
  CsvTable table;
  // The bytes decide here, not the ending: a workbook named .csv is still read as a spreadsheet.
  const bool read = workbookKind(bytes) != WorkbookKind::none
                        ? readSpreadsheetTable(bytes, how.reading, table, why)
                        : readCsvTable(bytes, how.reading, table, why);
  if (!read || !importTable(table, how, dataSet, why)) return false;
  for (const auto& [X, eX, Y, eY] : table.exact) points.push_back({X, eX, Y, eY});
  return true;
}
