// The page's table importer as a module of its own, fetched only when a table
// is uploaded: the lab data's importer and the program's data file writer,
// with the calls the upload dialog makes (upload.js). Linked twice: with the
// CSV reading (ajuste-csv.js) and with the spreadsheet reading
// (ajuste-sheet.js, with minizip and expat).
#include <emscripten.h>

#include <string>
#include <string_view>

#include "hosts/web/csv_upload.h"
#include "version.h"

namespace {

// The data file the last reading made (web_csvRead).
std::string csvDataFile;

}  // namespace

extern "C" {

// An uploaded CSV table read with the dialog's options (csv_upload.h): the
// reading as JSON; the data file it makes stays for web_csvDataFile().
EMSCRIPTEN_KEEPALIVE const char* web_csvRead(const char* bytes, int length, int separator,
                                             int decimal, int firstRow, const char* utf8Titles,
                                             const char* eX, const char* eY, int errorsAre,
                                             const char* xOffset, const char* yOffset, int round,
                                             const char* columns, const char* transformX,
                                             const char* transformY, const char* sheet) {
  static std::string reading;
  CsvUploadOptions options;
  options.separator = static_cast<char>(separator);
  options.decimal = decimal;
  options.firstRow = firstRow;
  options.titles = utf8Titles;
  options.eX = eX;
  options.eY = eY;
  options.errorsAre = errorsAre;
  options.xOffset = xOffset;
  options.yOffset = yOffset;
  options.round = round != 0;
  options.columns = columns;
  options.transformX = transformX;
  options.transformY = transformY;
  options.sheet = sheet;
  reading = readCsvUpload(std::string_view(bytes, static_cast<std::size_t>(length)), options,
                          csvDataFile);
  return reading.c_str();
}

// The build the module comes from: a page of another build (an open tab
// after a new one was installed) does not use it.
EMSCRIPTEN_KEEPALIVE const char* web_csvVersion() { return ajusteVersion; }

EMSCRIPTEN_KEEPALIVE const char* web_csvDataFile() { return csvDataFile.data(); }
EMSCRIPTEN_KEEPALIVE int web_csvDataFileSize() { return static_cast<int>(csvDataFile.size()); }
}
