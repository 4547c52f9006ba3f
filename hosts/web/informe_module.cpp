// The page's report as a module of its own (ajuste-informe.js), fetched only
// when a report is asked for: the analysis and the report's pages
// (report/informe_page.h) with the program's reader and fit, and the calls
// the panel makes (informe.js). What is the page's own here is the glue: a
// file's bytes read by the program's reader, the program's data set as the
// page hands it over.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/data_file.h"
#include "labdata/data_file_check.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/host.h"
#include "report/informe_page.h"
#include "table/data_set.h"
#include "version.h"

namespace {

// Reads the data file with the program's reader, from a folder of the
// module's own; false with why not (empty where the bytes could not be put
// there).
bool readData(std::string_view bytes, std::string& why) {
  clearDataSet();
  mkdir("/informe", 0700);
  std::FILE* file = std::fopen("/informe/INFORME.DMN", "wb");
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    if (file) std::fclose(file);
    why.clear();
    return false;
  }
  std::fclose(file);
  pc::useFolder("/informe");
  try {
    pc::openForReading("INFORME.DMN");
    readDataFile(dataSet);
    pc::closeFiles();
  } catch (const pc::Failure& failure) {
    pc::closeFiles();
    clearDataSet();
    const std::string problem = dataFileProblem(bytes.substr(0, dataFileCheckBytes));
    why = problem.empty() ? pc::errorText(failure.number) : problem;
    return false;
  }
  return true;
}

// The program's data set as web_dataSetText gives it (main.cpp): N, the three
// titles in CP437 and a line of X eX Y eY each, into the data set.
void takeDataSetText(std::string_view text) {
  clearDataSet();
  std::size_t from = 0;
  const auto line = [&] {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view taken = text.substr(from, end - from);
    from = std::min(end + 1, text.size());
    return std::string(taken);
  };
  const int N = std::clamp(std::atoi(line().c_str()), 0, pointCapacity);
  dataSet.ordinateTitle = line();
  dataSet.abscissaTitle = line();
  dataSet.graphTitle = line();
  for (int i = 1; i <= N; ++i) {
    float values[4] = {0, 0, 0, 0};
    const std::string row = line();
    const char* at = row.c_str();
    for (float& value : values) {
      char* end = nullptr;
      value = std::strtof(at, &end);
      at = end;
    }
    dataSet.X[i] = values[0];
    dataSet.eX[i] = values[1];
    dataSet.Y[i] = values[2];
    dataSet.eY[i] = values[3];
  }
  dataSet.N = static_cast<float>(N);
}

}  // namespace

extern "C" {

// The report of the data file `bytes`, named `utf8Name`: an HTML page.
EMSCRIPTEN_KEEPALIVE const char* web_informe(const char* bytes, int length, const char* utf8Name) {
  static std::string page;
  std::string why;
  page = readData(std::string_view(bytes, static_cast<std::size_t>(length)), why)
             ? informePage(utf8Name)
             : unreadableInformePage(utf8Name, why);
  return page.c_str();
}

// The report of the program's data set, given as web_dataSetText gives it.
EMSCRIPTEN_KEEPALIVE const char* web_informeOfDataSet(const char* text, int length) {
  static std::string page;
  takeDataSetText(std::string_view(text, static_cast<std::size_t>(length)));
  page = informeOfProgramPage();
  return page.c_str();
}

// The build the module comes from: a page of another build does not use it.
EMSCRIPTEN_KEEPALIVE const char* web_informeVersion() { return ajusteVersion; }
}
