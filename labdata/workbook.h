// A spreadsheet as its program saves it: an OpenDocument spreadsheet (.ods)
// or an Office Open XML workbook (.xlsx), both zip archives of XML, read with
// minizip and expat into the cells of one sheet.
//
// This is the reading alone: bytes in, cells or a refusal out. It touches no
// file, stream, global or process state (it is compiled into the web page's
// spreadsheet module too).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class WorkbookKind {
  none,  // not a zip archive, or one that is neither
  ods,
  xlsx,
};

// What `bytes` are, from the archive's own entries (the "mimetype" of an
// OpenDocument file, an Office Open XML workbook's xl/workbook.xml), never
// from a file's name: text is WorkbookKind::none.
WorkbookKind workbookKind(std::string_view bytes);
// Whether `bytes` begin as a zip archive does, which no CSV table can.
bool looksLikeZip(std::string_view bytes);

struct SheetCell {
  enum class Kind {
    empty,
    number,  // `text`: the value with at most 15 significant digits, "C"
             // style ("0.0201", "1e-05"), as the spreadsheet shows it
    text,    // `text`: the cell's text in UTF-8
    other,   // a date, a time, a truth value or an error value: `text` says which
  };
  Kind kind = Kind::empty;
  std::string text;
};

struct SheetRow {
  int number = 0;                // the sheet's own row number, from 1
  std::vector<SheetCell> cells;  // from column A; empty cells at the end left out
};

struct Sheet {
  std::vector<std::string> names;  // every sheet's name, in the workbook's order
  std::string name;                // the one read
  // The rows that hold anything, in order; after the first `rowLimit` of
  // them the reading stops.
  std::vector<SheetRow> rows;
};

// The most bytes an archive's entry may unpack to, and the most columns a
// sheet's row may fill.
constexpr std::size_t workbookEntryLimit = 64 << 20;
constexpr std::size_t sheetColumnLimit = 1024;

// Reads the sheet named `sheetName` (the first sheet when empty) of the
// workbook in `bytes`, keeping at most `rowLimit` rows that hold anything.
// A number cell is its value, not its shown text (a cell shown "1,23" that
// holds 1.2345 is 1.2345); a formula's cell the value the spreadsheet last
// computed for it; a date or a time is SheetCell::Kind::other (in an .xlsx,
// a number whose cell format shows one); notes on cells are left out. False, with `problem`, for
// bytes that are no workbook or a damaged one, an entry beyond
// workbookEntryLimit, a row beyond sheetColumnLimit columns, or a sheet
// of that name that the workbook does not have (the problem lists those it has).
bool readWorkbookSheet(std::string_view bytes, const std::string& sheetName, std::size_t rowLimit,
                       Sheet& sheet, std::string& problem);
