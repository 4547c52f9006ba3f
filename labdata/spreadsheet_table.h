// A spreadsheet's sheet (.ods, .xlsx) read as a CSV table is (csv_table.h):
// the same rows, header, columns, refusals and given errors, each number
// cell's value read as a CSV field with that text would be. What Calc's CSV
// export of the sheet gives, the sheet gives.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "labdata/csv_import.h"
#include "labdata/csv_table.h"
#include "table/data_set.h"

// Reads the sheet `how.sheet` (the first when empty) of the workbook in
// `bytes` (labdata/workbook.h), with `how`'s columns, first row and given
// errors; its separator, decimal sign and encoding are the workbook's own.
// A text cell where a value is wanted is refused, as is a date, a time or a
// truth value. False with `problem`: the workbook's or readCsvTable's.
// `sheets`, when given, gets the workbook's sheets in its order (on a
// refusal too, when the workbook could be read).
bool readSpreadsheetTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                          std::string& problem, std::vector<std::string>* sheets = nullptr);

// importCsv for a workbook.
bool importSpreadsheet(std::string_view bytes, const CsvImport& how, DataSet& into,
                       std::string& refusal);
