// A CSV table uploaded to the page, read by the lab data's importer
// (labdata/csv_import.h) with the options of the page's dialog, and the
// data file it becomes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "labdata/csv_table.h"

struct CsvUploadOptions {
  char separator = 0;  // ',', ';', '\t'; 0: found from the table
  int decimal = 0;     // 0: found from the values, 1: point, 2: comma
  int firstRow = 0;    // 0: found from it, 1: a header, 2: values
  std::string titles;  // "Y,X,G" in UTF-8, any of them empty; empty: from the header
  // The error of every X and every Y of a table of two columns, as import's
  // --ex and --ey take it ("0.05", "2%"); empty: none.
  std::string eX, eY;
  // What the errors are (0 full widths, 1 half widths, 2 σ), the values
  // subtracted from every X and Y (import's --x-offset, --y-offset; empty:
  // none) and whether the data file's 7 digits are taken (--round).
  int errorsAre = 0;
  std::string xOffset, yOffset;
  bool round = false;
  // import's --columns ("1,-,3,-"), --transform-x and --transform-y ("sq"),
  // and a workbook's --sheet; empty: none, the first sheet.
  std::string columns, transformX, transformY, sheet;
};

// How the module reads the table: a CSV text (csv_reading.cpp, in
// ajuste-csv.js) or a spreadsheet's sheet (sheet_reading.cpp, in
// ajuste-sheet.js); each module links one. `sheets` gets a workbook's sheets.
bool readUploadedTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                       std::vector<std::string>& sheets, std::string& problem);

// Reads `bytes` and describes the reading for the dialog as a JSON object:
// {"ok": true, "separator": ",", "decimal": "point" | "comma", "header": LINE
// (0 without one), "names": [...], "columns": 2 | 4, "rows": N, "titles":
// [Y, X, G]} with `dataFile` set to the data file's bytes (CP437, as the
// program writes it), or {"ok": false, "refusal": "line 3: ..."} with the
// importer's refusal naming the line. Both also say "fileColumns": N and
// "fileNames": [...], the table's own columns before a choice (for a
// dialog to offer one), and "sheets": [...], a workbook's sheets.
std::string readCsvUpload(std::string_view bytes, const CsvUploadOptions& options,
                          std::string& dataFile);
