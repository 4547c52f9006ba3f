// export: a data file's table as CSV for a spreadsheet.
#include <filesystem>
#include <string>
#include <system_error>

#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/common/messages.h"
#include "labdata/csv_text.h"
#include "platform/cp437.h"
#include "table/data_set.h"

namespace {

// A column's name: its axis title, or `letter` for a title left empty (".").
std::string columnName(const std::string& title, const char* letter) {
  return title.empty() || title == "." ? letter : pc::cp437ToUtf8(title);
}

// A column name, quoted where it holds any separator a reader may take, not
// only this file's: import finds the separator from the header row (the
// first of tab, semicolon and comma outside quotes), and "U;V" unquoted
// would make a comma file's header a row of semicolons.
std::string headerField(const std::string& name, char separator) {
  const std::size_t other = name.find_first_of(",;\t");
  return textCell(name, other == std::string::npos ? separator : name[other]);
}

}  // namespace

int exportCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  const bool decimalComma = line.has("--decimal-comma");
  std::string why;
  // A table under a data file's name is a file the program lists and cannot
  // load; over its own input it would leave no data file at all.
  if (hasEnding(out, ".dmn"))
    return badUsage(_("export: OUT is a CSV table, never a .dmn data file"));
  std::error_code failed;
  if (out != "-" && std::filesystem::equivalent(in, out, failed))
    return badUsage(_("export: OUT is IN itself; the data file would be lost"));
  if (!loadDataFile(in, why)) return refuse(in + ": " + why);
  // Spanish spreadsheets read a comma as the decimal sign: their columns are
  // separated by semicolons.
  const char separator = decimalComma ? ';' : ',';
  const std::string sep(1, separator);
  // The axis titles head the columns, so that import gives them back.
  std::string csv = headerField(columnName(dataSet.abscissaTitle, "X"), separator) + sep + "eX" +
                    sep + headerField(columnName(dataSet.ordinateTitle, "Y"), separator) + sep +
                    "eY\r\n";
  for (float i = 1; walksPoint(i, dataSet.N); i = i + 1) {
    const int p = static_cast<int>(i);
    csv += exactField(dataSet.X[p], decimalComma) + sep + exactField(dataSet.eX[p], decimalComma) +
           sep + exactField(dataSet.Y[p], decimalComma) + sep +
           exactField(dataSet.eY[p], decimalComma) + "\r\n";
  }
  if (out == "-") return writeStandardOutput(csv, why) ? 0 : refuse(why);
  const bool made = makeNewFile(
      out, line.has("--force"),
      [&](const std::string& temp, std::string& failure) { return writeBytes(temp, csv, failure); },
      why);
  return made ? 0 : refuse(why);
}
