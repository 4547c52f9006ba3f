/*
 * Turns one sheet of a workbook into the rows of fields that a CSV text would give and hands them
 * to readTableRows, so that both kinds of file meet the same rules. Importing adds one step,
 * passing the finished table on to importTable. A failure at any step ends the chain.
 */
#include "labdata/spreadsheet_table.h"

#include <algorithm>
#include <utility>

#include "hosts/common/messages.h"
#include "labdata/workbook.h"

bool readSpreadsheetTable(std::string_view bytes, const CsvReading& how, CsvTable& table,
                          std::string& problem, std::vector<std::string>* sheets) {
  table = CsvTable{};
  if (sheets) sheets->clear();
  // Tested before the workbook is opened, so an oversized file is never unpacked.
  if (bytes.size() > csvByteLimit) {
    problem = fillIn(_("more than {0} MiB, far beyond a table of 100 points"),
                     {std::to_string(csvByteLimit >> 20)});
    return false;
  }
  Sheet sheet;
  // A header, the points, and one more to say there are too many.
  const bool read = readWorkbookSheet(bytes, how.sheet, csvRowLimit + 2, sheet, problem);
  // Filled before the result is looked at, so the caller has the names even when reading the sheet
  // failed.
  if (sheets) *sheets = sheet.names;
  if (!read) return false;
  // Shorter rows are padded with empty fields to the widest one: rows of 4 and 3 cells both become
  // 4 fields, so the counts of fields agree.
  std::size_t width = 0;
  for (const SheetRow& row : sheet.rows) width = std::max(width, row.cells.size());
  std::vector<TableRow> rows;
  for (const SheetRow& row : sheet.rows) {
    TableRow tableRow{row.number, {}};
    for (std::size_t c = 0; c < width; ++c) {
      TableField field;
      if (c < row.cells.size()) {
        const SheetCell& cell = row.cells[c];
        field.text = cell.text;
        field.cell = cell.kind == SheetCell::Kind::number  ? TableField::Cell::number
                     : cell.kind == SheetCell::Kind::text  ? TableField::Cell::text
                     : cell.kind == SheetCell::Kind::other ? TableField::Cell::other
                                                           : TableField::Cell::csv;
        // A text cell of blanks only is as empty as no cell.
        if (field.cell == TableField::Cell::text &&
            field.text.find_first_not_of(" \t\n") == std::string::npos) {
          field.text.clear();
          field.cell = TableField::Cell::csv;
        }
        if (field.cell == TableField::Cell::text) {
          // Both searches find a character, since a cell of blanks only was made an empty one
          // above.
          const std::size_t from = field.text.find_first_not_of(" \t"),
                            to = field.text.find_last_not_of(" \t");
          field.text = field.text.substr(from, to - from + 1);
        }
      }
      tableRow.fields.push_back(std::move(field));
    }
    rows.push_back(std::move(tableRow));
  }
  if (!readTableRows(std::move(rows), true, how, table, problem)) {
    if (sheet.names.size() > 1) problem = fillIn(_("sheet \"{0}\": {1}"), {sheet.name, problem});
    return false;
  }
  return true;
}

bool importSpreadsheet(std::string_view bytes, const CsvImport& how, DataSet& into,
                       std::string& refusal) {
  into = DataSet{};
  CsvTable table;
  if (!readSpreadsheetTable(bytes, how.reading, table, refusal)) return false;
  return importTable(table, how, into, refusal);
}
