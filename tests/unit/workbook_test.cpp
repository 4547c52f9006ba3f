// The cells of a spreadsheet's sheet, as OpenDocument and Office Open XML
// write them.
#include "labdata/workbook.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/unit/archive_maker.h"

namespace {

using Kind = SheetCell::Kind;

// Flattens a sheet into one string, so that a single comparison checks row numbers, cell kinds and
// texts together. The mark before each text is "_" for an empty cell, "#" for a number, "'" for
// text and "?" for any other kind: row 1 holding the number 7 gives "1:#7|" and a newline. The
// number comes from the row itself, not from its place in the list, so skipped rows show as a gap.
std::string cellsOf(const Sheet& sheet) {
  std::string shown;
  for (const SheetRow& row : sheet.rows) {
    shown += std::to_string(row.number) + ":";
    // Every cell ends in a bar, even an empty one, so empty cells kept at the end of a row would
    // show up as extra "_|".
    for (const SheetCell& cell : row.cells)
      shown += (cell.kind == Kind::empty    ? "_"
                : cell.kind == Kind::number ? "#"
                : cell.kind == Kind::text   ? "'"
                                            : "?") +
               cell.text + "|";
    shown += "\n";
  }
  return shown;
}

TEST(Workbook, OdsCellsAsCalcWritesThem) {
  // The note must stay out of the text, and the two paragraphs become one cell joined by a
  // newline. Row 1 plus three repeated blank rows puts the next pair at 5 and 6. The 16000
  // repeated cells run far past column 1024 but are empty, so they are no error.
  const std::string ods = makeOds(
      "<table:table table:name=\"Datos\">"
      "<table:table-row><table:table-cell office:value-type=\"string\"><office:annotation>"
      "<text:p>a note</text:p></office:annotation><text:p>T<text:s text:c=\"2\"/>(s)</text:p>"
      "<text:p>second</text:p></table:table-cell>"
      "<table:table-cell table:number-columns-repeated=\"2\"/>"
      "<table:table-cell office:value-type=\"string\" office:string-value=\"given\">"
      "<text:p>shown</text:p></table:table-cell></table:table-row>"
      // empty rows are numbered but not kept
      "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell "
      "table:number-columns-repeated=\"1024\"/></table:table-row>"
      "<table:table-row table:number-rows-repeated=\"2\">"
      "<table:table-cell office:value-type=\"float\" office:value=\"0.020099999999999996\"/>"
      "<table:table-cell office:value-type=\"percentage\" office:value=\"0.05\" "
      "table:number-columns-repeated=\"2\"/>"
      "<table:covered-table-cell office:value-type=\"date\" office:date-value=\"2024-01-01\"/>"
      "<table:table-cell office:value-type=\"float\" office:value=\"1e-5\"/>"
      "<table:table-cell table:number-columns-repeated=\"16000\"/></table:table-row>"
      "</table:table><table:table table:name=\"Otra\"><table:table-row><table:table-cell "
      "office:value-type=\"float\" office:value=\"7\"/></table:table-row></table:table>");
  Sheet sheet;
  std::string problem;
  // An empty sheet name picks the first sheet; the 10 limits the rows kept.
  ASSERT_TRUE(readWorkbookSheet(ods, "", 10, sheet, problem)) << problem;
  EXPECT_EQ(sheet.names, (std::vector<std::string>{"Datos", "Otra"}));
  EXPECT_EQ(sheet.name, "Datos");
  // Numbers are compared in their short form: 0.020099999999999996 reads as 0.0201. A date's text
  // is the reason it is no number.
  EXPECT_EQ(cellsOf(sheet),
            "1:'T  (s)\nsecond|_|_|'given|\n"
            "5:#0.0201|#0.05|#0.05|?a date|#1e-05|\n"
            "6:#0.0201|#0.05|#0.05|?a date|#1e-05|\n");
  // The same Sheet is filled again, so rows of the earlier reading must not survive.
  ASSERT_TRUE(readWorkbookSheet(ods, "Otra", 10, sheet, problem)) << problem;
  EXPECT_EQ(cellsOf(sheet), "1:#7|\n");
  // The first rows that hold anything, and no more.
  ASSERT_TRUE(readWorkbookSheet(ods, "", 2, sheet, problem)) << problem;
  // Rows 1 and 5 use up the limit of 2; the blank rows between them do not count, and both sheet
  // names are still listed.
  EXPECT_EQ(sheet.rows.size(), 2u);
  EXPECT_EQ(sheet.names.size(), 2u);
}

TEST(Workbook, XlsxCellsAsOfficeWritesThem) {
  // Shared strings count from zero, so the 1 in A1 picks the second item, whose runs join to "T
  // (s)" without the phonetic "te". The sheet's path is absolute here and relative in the next
  // test; both must lead to the same entry.
  const std::string xlsx = makeXlsx(
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>in</t>"
      "<rPh><t>ignored</t></rPh></is></c></row>"
      "<row r=\"3\"><c r=\"A3\"><v>1.25</v></c><c t=\"b\"><v>1</v></c><c t=\"e\"><v>#DIV/0!</v>"
      "</c><c t=\"str\"><f>A3</f><v>x</v></c><c r=\"F3\"/></row><row><c><v>2E3</v></c></row>",
      "<si><t>zero</t></si><si><r><t>T</t></r><r><t xml:space=\"preserve\"> (s)</t></r>"
      "<rPh><t>te</t></rPh></si>",
      "/xl/worksheets/sheet1.xml");
  Sheet sheet;
  std::string problem;
  ASSERT_TRUE(readWorkbookSheet(xlsx, "", 10, sheet, problem)) << problem;
  EXPECT_EQ(sheet.names, (std::vector<std::string>{"Hoja1"}));
  // A cell without a reference takes the next column, and a row without a number follows the last
  // one, here 4. The jump from A1 to C1 leaves an empty cell, while the empty F3 at the end is
  // dropped.
  EXPECT_EQ(cellsOf(sheet),
            "1:'T (s)|_|'in|\n"
            "3:#1.25|?a truth value|?an error value|'x|\n"
            "4:#2000|\n");
}

// A number shown as a date or a time is a count of days, not a value of the
// table: told apart by its cell's format, built in or the workbook's own.
TEST(Workbook, XlsxDatesByTheirFormat) {
  std::string cells;
  // All eight cells hold 1.5, so only the format can tell them apart.
  for (int style = 0; style < 8; ++style)
    cells += "<c s=\"" + std::to_string(style) + "\"><v>1.5</v></c>";
  // A cell's style is an index into cellXfs; taking cellStyleXfs instead would make style 0 a date
  // through its format 14. The letters in [Red] and in the quoted " ms" must not count as date
  // codes, but [h] is a real one.
  const std::string xlsx =
      makeXlsx("<row r=\"1\">" + cells + "</row>", "", "worksheets/sheet1.xml",
               "<numFmts><numFmt numFmtId=\"164\" formatCode=\"[$-C0A]#,##0.00\"/>"
               "<numFmt numFmtId=\"165\" formatCode=\"dd/mm/yyyy\"/>"
               "<numFmt numFmtId=\"166\" formatCode=\"0.0&quot; ms&quot;\"/>"
               "<numFmt numFmtId=\"167\" formatCode=\"[h]:mm\"/>"
               "<numFmt numFmtId=\"168\" formatCode=\"[Red]0.00\"/></numFmts>"
               "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
               "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
               "<xf numFmtId=\"166\"/><xf numFmtId=\"14\"/><xf numFmtId=\"167\"/>"
               "<xf numFmtId=\"168\"/></cellXfs>");
  Sheet sheet;
  std::string problem;
  ASSERT_TRUE(readWorkbookSheet(xlsx, "", 10, sheet, problem)) << problem;
  // The eighth cell's format is none the workbook has: a plain number.
  EXPECT_EQ(cellsOf(sheet),
            "1:#1.5|#1.5|?a date or a time|#1.5|?a date or a time|?a date or a time|#1.5|#1.5|\n");
}

TEST(Workbook, WhatIsNoWorkbookOrADamagedOne) {
  const std::string ods = makeOds(
      "<table:table table:name=\"Datos\"><table:table-row><table:table-cell "
      "office:value-type=\"float\" office:value=\"1\"/></table:table-row></table:table>");
  // The bytes are held as a string because archives are built on the spot and contain zero bytes.
  // Two cases sit just past a limit: 1020 + 5 columns make 1025, and the large entry is 64 MiB
  // plus one byte.
  const struct {
    const char* what;
    std::string bytes;
    const char* sheet;
    const char* problem;
  } cases[] = {
      {"text", "1;2\n", "", "a zip archive that is no spreadsheet"},
      {"a zip of other things", makeArchive({{"readme.txt", "hello"}}), "",
       "a zip archive that is no spreadsheet"},
      {"cut short", ods.substr(0, ods.size() / 2), "", "the zip archive is damaged or cut short"},
      {"content that is no XML",
       makeArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                    {"content.xml", "\x01\x02 encrypted"}}),
       "", "the workbook is damaged or protected by a password (content.xml cannot be read)"},
      {"a shared string that is not there", makeXlsx("<row><c t=\"s\"><v>4</v></c></row>"), "",
       "(xl/sharedStrings.xml cannot be read)"},
      {"a sheet's entry that is not there", makeXlsx("<row/>", "", "worksheets/missing.xml"), "",
       "(xl/worksheets/missing.xml cannot be read)"},
      {"no such sheet", ods, "Hoja1", "the workbook has no sheet \"Hoja1\"; its sheets: \"Datos\""},
      {"no sheet at all", makeOds(""), "", "the workbook has no sheet"},
      {"beyond the columns",
       makeOds("<table:table><table:table-row><table:table-cell table:number-columns-repeated="
               "\"1020\"/><table:table-cell office:value-type=\"float\" office:value=\"1\" "
               "table:number-columns-repeated=\"5\"/></table:table-row></table:table>"),
       "", "line 1: a cell beyond column 1024"},
      {"an entry that unpacks to more than 64 MiB",
       makeArchive({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                    {"content.xml", std::string((64 << 20) + 1, ' ')}}),
       "", "content.xml unpacks to more than 64 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sheet sheet;
    std::string problem;
    EXPECT_FALSE(readWorkbookSheet(c.bytes, c.sheet, 10, sheet, problem));
    // Only a part of the message is looked for, so the wording around it may change.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

}  // namespace
