#include "hosts/batch/measured_points.h"

#include "analysis/fit_status.h"
#include "hosts/batch/batch_files.h"
#include "labdata/csv_import.h"
#include "labdata/csv_table.h"
#include "table/data_set.h"

bool loadMeasuredPoints(const std::string& path, std::vector<Measurement>& points,
                        std::string& why) {
  points.clear();
  if (!hasEnding(path, ".csv")) {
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
  if (!importCsv(bytes, how, dataSet, why) || !readCsvTable(bytes, how.reading, table, why))
    return false;
  for (const auto& [X, eX, Y, eY] : table.exact) points.push_back({X, eX, Y, eY});
  return true;
}
