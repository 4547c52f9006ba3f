// import: a logger's or spreadsheet's table (CSV, .ods, .xlsx) as a data file.
#include <iostream>
#include <string>

#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/common/messages.h"
#include "labdata/csv_import.h"
#include "labdata/data_file_out.h"
#include "labdata/spreadsheet_table.h"
#include "labdata/workbook.h"
#include "table/data_set.h"

namespace {

// Carries the options given into `how`; one that is absent leaves its default there. It stops at
// the first option that is wrong, with `why` set and `how` possibly half filled, so the caller
// must not import with it after a false.
bool readingOptions(const CommandLine& line, CsvImport& how, std::string& why) {
  if (line.has("--sep") && !separatorByName(line.options.at("--sep"), how.reading.separator, why))
    return false;
  // Both pairs of opposites are refused before either is applied; otherwise the one assigned last
  // below would win without a word.
  if (line.has("--decimal-comma") && line.has("--decimal-point")) {
    why = _("--decimal-comma and --decimal-point say opposite things");
    return false;
  }
  if (line.has("--header") && line.has("--no-header")) {
    why = _("--header and --no-header say opposite things");
    return false;
  }
  if (line.has("--header")) how.reading.firstRow = FirstRow::header;
  if (line.has("--no-header")) how.reading.firstRow = FirstRow::values;
  if (line.has("--decimal-comma")) how.reading.decimal = DecimalSign::comma;
  if (line.has("--decimal-point")) how.reading.decimal = DecimalSign::point;
  // encodingByName only says yes or no, so the reason is written here, while the other parsers
  // fill in `why` themselves.
  if (line.has("--encoding") &&
      !encodingByName(line.options.at("--encoding"), how.reading.encoding)) {
    why = _("--encoding wants utf-8, utf-16, windows-1252 or latin-1");
    return false;
  }
  // One parser serves both axes and is not told which option it reads, so the option's name is put
  // before its reason, as in "--ey: ...". The offsets and the transforms below work the same way.
  for (const auto& [option, error] :
       {std::pair{"--ex", &how.reading.eX}, {"--ey", &how.reading.eY}})
    if (line.has(option) && !parseGivenError(line.options.at(option), *error, why)) {
      why = std::string(option) + ": " + why;
      return false;
    }
  for (const auto& [option, offset] :
       {std::pair{"--x-offset", &how.xOffset}, {"--y-offset", &how.yOffset}})
    if (line.has(option) && !parseOffset(line.options.at(option), *offset, why)) {
      why = std::string(option) + ": " + why;
      return false;
    }
  if (line.has("--errors-are") &&
      !errorsAreByName(line.options.at("--errors-are"), how.errorsAre, why))
    return false;
  how.round = line.has("--round");
  if (line.has("--columns") &&
      !parseColumnChoice(line.options.at("--columns"), how.reading.columns, why))
    return false;
  for (const auto& [option, transform] :
       {std::pair{"--transform-x", &how.transformX}, {"--transform-y", &how.transformY}})
    if (line.has(option) && !parseTransform(line.options.at(option), *transform, why)) {
      why = std::string(option) + ": " + why;
      return false;
    }
  if (line.has("--sheet")) how.reading.sheet = line.options.at("--sheet");
  if (line.has("--titles")) how.titles = line.options.at("--titles");
  // parseRanges hands back an optional, so an empty one is the failure, and `why` is already set.
  if (line.has("--ranges")) {
    how.ranges = parseRanges(line.options.at("--ranges"), why);
    if (!how.ranges) return false;
  }
  return true;
}

}  // namespace

// Checks go from cheap to costly: first the options and the name of OUT, then the options that
// depend on what the input turns out to be, then the import into the shared dataSet, and the file
// is written last. A failure at any step returns before OUT is made.
int importCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  CsvImport how;
  std::string why;
  if (!readingOptions(line, how, why)) return badUsage(why);
  // B lists and loads NAME.dmn: a data file under any other name is one the
  // program never finds.
  if (out != "-" && !hasEnding(out, ".dmn"))
    return badUsage(_("import: OUT ends in .dmn, as the data files the program loads"));

  std::string bytes;
  // The limit holds for workbooks too, since their kind is known only once the bytes are read.
  if (!readInput(in, csvByteLimit, bytes, why)) return refuse(why);
  // What the file is, from its bytes: a workbook saved under another name is
  // read as one, and standard input has no name.
  const bool workbook = workbookKind(bytes) != WorkbookKind::none;
  if (workbook) {
    // These options say how to read numbers and columns out of text, so with a workbook they are
    // refused rather than silently ignored. The header, column and error options hold for both
    // kinds.
    for (const char* option : {"--sep", "--decimal-comma", "--decimal-point", "--encoding"})
      if (line.has(option))
        return badUsage(fillIn(_("{0} is for CSV tables; {1} is a spreadsheet, whose cells "
                                 "hold numbers"),
                               {option, inputName(in)}));
  } else if (line.has("--sheet")) {
    return badUsage(
        fillIn(_("--sheet is for spreadsheets (.ods, .xlsx); {0} is none"), {inputName(in)}));
  }
  // The table is shared by the whole program, so it is emptied before the import fills it.
  clearDataSet();
  if (!(workbook ? importSpreadsheet(bytes, how, dataSet, why)
                 : importCsv(bytes, how, dataSet, why)))
    return refuse(inputName(in) + ": " + why);

  const bool made = makeNewFile(
      out, line.has("--force"),
      [](const std::string& temp, std::string& failure) {
        std::string name;
        // The data file writer takes a name as the PC spells it, so the temporary name is
        // translated first; a folder that has no such spelling ends the import here.
        if (!pcNameOf(temp, name)) {
          failure = _("the folder's name has characters the PC cannot name");
          return false;
        }
        return writeDataFileAs(name, dataSet, failure);
      },
      why);
  if (!made) return refuse(why);
  // One eX or eY other than 0 at any point is enough to leave out the note. The note is no
  // failure: the file is already written and the command still returns 0.
  bool errors = false;
  for (int i = 1; i <= static_cast<int>(dataSet.N); ++i)
    errors = errors || dataSet.eX[i] != 0 || dataSet.eY[i] != 0;
  if (!errors)
    std::cerr << "ajuste-batch: " << inputName(in) << ": "
              << _("every eX and eY is 0, so the graph draws no error rectangles and the "
                   "weighted fits have no weights (--ex and --ey give errors: 0.05, 2%)")
              << "\n";
  return 0;
}
