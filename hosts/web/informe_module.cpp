// The page's report as a module of its own (ajuste-informe.js), fetched only
// when a report is asked for: the analysis and the report's pages with the
// program's reader and fit, and the call the panel makes (page.js).
#include <emscripten.h>

#include <string>
#include <string_view>

#include "hosts/web/informe_page.h"
#include "version.h"

extern "C" {

// The report of the data file `bytes`, named `utf8Name`: an HTML page.
EMSCRIPTEN_KEEPALIVE const char* web_informe(const char* bytes, int length, const char* utf8Name) {
  static std::string page;
  page = informePage(std::string_view(bytes, static_cast<std::size_t>(length)), utf8Name);
  return page.c_str();
}

// The report of the program's data set, given as web_dataSetText gives it.
EMSCRIPTEN_KEEPALIVE const char* web_informeOfDataSet(const char* text, int length) {
  static std::string page;
  page = informeOfDataSetText(std::string_view(text, static_cast<std::size_t>(length)));
  return page.c_str();
}

// The build the module comes from: a page of another build does not use it.
EMSCRIPTEN_KEEPALIVE const char* web_informeVersion() { return ajusteVersion; }
}
