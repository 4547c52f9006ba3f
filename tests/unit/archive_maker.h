// Small spreadsheets made in a test with minizip's writer: each entry's name
// and bytes, deflated, as a zip archive's bytes.
#pragma once
#include <minizip/zip.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/unit/temp_folder.h"

using ArchiveEntries = std::vector<std::pair<std::string, std::string>>;

// The archive goes through a real file, made.zip in a folder of its own, and is then read back
// whole. Entries are stored in the order given, and names are passed on as they are, so a path
// such as "xl/workbook.xml" needs no folder entry. An archive that cannot be created gives an
// empty string.
inline std::string makeArchive(const ArchiveEntries& entries) {
  TempFolder folder("archive");
  const std::string path = folder.path() + "/made.zip";
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (!zip) return {};
  for (const auto& [name, bytes] : entries) {
    // minizip writes to the one entry now open, so each entry is opened, filled and closed before
    // the next. The nulls and zeros leave out date, extra fields and comment.
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    zipCloseFileInZip(zip);
  }
  // Closing writes the zip's central directory, without which the file is no readable archive; it
  // has to come before the read below.
  zipClose(zip, nullptr);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An OpenDocument spreadsheet of the tables `tables` ("<table:table ...>"
// elements) as content.xml holds them.
inline std::string makeOds(const std::string& tables) {
  // `tables` is inserted unescaped, so it must be well-formed XML and may use only the prefixes
  // bound here: office, text and table.
  return makeArchive(
      {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
       {"content.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\"><office:body>"
        "<office:spreadsheet>" +
            tables + "</office:spreadsheet></office:body></office:document-content>"}});
}

// An Office Open XML workbook of one sheet, "Hoja1", whose sheetData is
// `rows`, with the shared strings `strings` (the <si> elements) and the
// styles `styles` (numFmts and cellXfs).
inline std::string makeXlsx(const std::string& rows, const std::string& strings = "",
                            const std::string& target = "worksheets/sheet1.xml",
                            const std::string& styles = "") {
  // The default namespace of all four parts below, so `rows`, `strings` and `styles` are written
  // without prefixes.
  const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
  const std::string relations =
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
  // The sheet is found by way of rId2: the workbook names it, and the relationship gives `target`,
  // relative to xl/. `target` changes only that reference; the sheet itself stays at
  // xl/worksheets/sheet1.xml.
  return makeArchive(
      {{"xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + relations +
                               "\"><sheets><sheet name=\"Hoja1\" sheetId=\"1\" r:id=\"rId2\"/>"
                               "</sheets></workbook>"},
       {"xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId2\" Type=\"" +
            relations + "/worksheet\" Target=\"" + target +
            "\"/><Relationship Id=\"rId3\" Type=\"" + relations +
            "/sharedStrings\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId4\" Type=\"" +
            relations + "/styles\" Target=\"styles.xml\"/></Relationships>"},
       {"xl/styles.xml", "<styleSheet xmlns=\"" + main + "\">" + styles + "</styleSheet>"},
       {"xl/sharedStrings.xml", "<sst xmlns=\"" + main + "\">" + strings + "</sst>"},
       {"xl/worksheets/sheet1.xml",
        "<worksheet xmlns=\"" + main + "\"><sheetData>" + rows + "</sheetData></worksheet>"}});
}
