/*
 * Turns the dialog's options into the importer's settings, reads the uploaded table, imports it,
 * writes the data file and answers with one JSON object put together by hand. The first step that
 * fails ends the call through refused, so one answer tells one trouble. Options are checked before
 * the table is read, so their refusals carry no column or sheet choices; a failed reading, import
 * or writing adds them.
 */
#include "hosts/web/csv_upload.h"

#include <cstdio>
#include <tuple>
#include <utility>

#include "hosts/common/messages.h"
#include "labdata/csv_import.h"
#include "labdata/csv_table.h"
#include "labdata/data_file_out.h"
#include "platform/cp437.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "table/data_set.h"

namespace {

// The data file is written by the program's own writer, into a file of the
// page's memory outside the folder, and read back.
constexpr char scratchFile[] = "/tmp/ajuste-csv.dmn";

std::string jsonText(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    // Where char is signed, the UTF-8 bytes of "ñ" would be negative and pass for control
    // characters; as unsigned they are above 127 and go out unchanged.
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 32) {
      static const char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string jsonList(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ",") + jsonText(text);
  return "[" + list + "]";
}

// What the table's own columns and the workbook's sheets are, for a choice.
std::string choices(const CsvTable& table, const std::vector<std::string>& sheets) {
  return ",\"fileColumns\":" + std::to_string(table.fileColumns) +
         ",\"fileNames\":" + jsonList(table.fileNames) + ",\"sheets\":" + jsonList(sheets);
}

// `choice` goes in unescaped after the refusal, so it must be ready JSON members that start with a
// comma, as choices() makes them, or be empty.
std::string refused(const std::string& why, const std::string& choice = "") {
  return "{\"ok\":false,\"refusal\":" + jsonText(why) + choice + "}";
}

bool writeData(const DataSet& data, std::string& bytes, std::string& why) {
  if (!writeDataFileAs(scratchFile, data, why)) return false;
  // Read back with stdio: the page carries no iostreams.
  bytes.clear();
  if (std::FILE* in = std::fopen(scratchFile, "rb")) {
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;)
      bytes.append(block, got);
    std::fclose(in);
  }
  std::remove(scratchFile);
  return true;
}

}  // namespace

std::string readCsvUpload(std::string_view bytes, const CsvUploadOptions& options,
                          std::string& dataFile) {
  // Emptied first, so that a refused option or table does not leave the data file of an earlier
  // upload in the caller's string.
  dataFile.clear();
  CsvImport how;
  how.reading.separator = options.separator;
  // Numbers other than 1 and 2 fall back to detection, here and for the first row below.
  how.reading.decimal = options.decimal == 1   ? DecimalSign::point
                        : options.decimal == 2 ? DecimalSign::comma
                                               : DecimalSign::detect;
  how.reading.firstRow = options.firstRow == 1   ? FirstRow::header
                         : options.firstRow == 2 ? FirstRow::values
                                                 : FirstRow::detect;
  how.titles = options.titles;
  how.errorsAre = options.errorsAre == 1   ? ErrorsAre::halfWidth
                  : options.errorsAre == 2 ? ErrorsAre::sigma
                                           : ErrorsAre::fullWidth;
  how.round = options.round;
  std::string why;
  // Each text is paired with the field it fills and the name its refusal begins with. An empty
  // text is not parsed, so the field keeps its default.
  for (const auto& [text, offset, what] : {std::tuple{&options.xOffset, &how.xOffset, "--x-offset"},
                                           {&options.yOffset, &how.yOffset, "--y-offset"}})
    if (!text->empty() && !parseOffset(*text, *offset, why))
      return refused(std::string(what) + ": " + why);
  for (const auto& [text, error, what] :
       {std::tuple{&options.eX, &how.reading.eX, "eX"}, {&options.eY, &how.reading.eY, "eY"}})
    if (!text->empty() && !parseGivenError(*text, *error, why))
      return refused(std::string(what) + ": " + why);
  if (!options.columns.empty() && !parseColumnChoice(options.columns, how.reading.columns, why))
    return refused(why);
  for (const auto& [text, transform] :
       {std::pair{&options.transformX, &how.transformX}, {&options.transformY, &how.transformY}})
    if (!text->empty() && !parseTransform(*text, *transform, why)) return refused(why);
  how.reading.sheet = options.sheet;
  // Checked before the reading, so an oversized upload costs no parsing.
  if (bytes.size() > csvByteLimit) return refused(_("too large for a table of 100 points"));
  CsvTable table;
  std::vector<std::string> sheets;
  if (!readUploadedTable(bytes, how.reading, table, sheets, why))
    return refused(why, choices(table, sheets));
  DataSet data;
  // The program has a file open (it never has while it waits for input).
  if (pc::fileIsOpen()) return refused(pc::errorText(pc::err::fileAlreadyOpen));
  // The order matters: `data` is written only once the import has filled it, and `why` comes from
  // whichever step failed.
  if (!importTable(table, how, data, why) || !writeData(data, dataFile, why))
    return refused(why, choices(table, sheets));

  std::string names;
  for (const std::string& name : table.names) names += (names.empty() ? "" : ",") + jsonText(name);
  // A spreadsheet has none.
  const std::string separator = table.separator == '\t' ? "\\t"
                                : table.separator       ? std::string(1, table.separator)
                                                        : "";
  std::string titles;
  // The order is Y, X, G, as the dialog expects. An empty title still adds its two quotes, so the
  // list keeps three places and its commas stay right.
  for (const std::string* title : {&data.ordinateTitle, &data.abscissaTitle, &data.graphTitle})
    titles += (titles.empty() ? "" : ",") + jsonText(pc::cp437ToUtf8(*title));
  // The separator does not pass through jsonText: a tab was already turned into a backslash and a
  // "t" above, since JSON allows no raw tab in a string.
  return "{\"ok\":true,\"separator\":\"" + separator + "\",\"decimal\":\"" +
         (table.decimalComma ? "comma" : "point") +
         "\",\"header\":" + std::to_string(table.headerLine) + ",\"names\":[" + names +
         "],\"columns\":" + std::to_string(table.columns) +
         ",\"rows\":" + std::to_string(table.points.size()) + ",\"titles\":[" + titles + "]" +
         choices(table, sheets) + "}";
}
