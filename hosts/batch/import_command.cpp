// import: a logger's or spreadsheet's CSV table as a data file.
#include <algorithm>
#include <cmath>
#include <string>

#include "files/data_file.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/csv_table.h"
#include "hosts/batch/data_file_titles.h"
#include "platform/errors.h"
#include "platform/extended.h"
#include "platform/files.h"
#include "table/data_set.h"
#include "table/single.h"

using pc::Extended;

namespace {

// A CSV file of more than this cannot hold a table of 100 points anyone made.
constexpr std::size_t largestCsv = 16 << 20;

// The smallest of 1, 2 and 5 times a power of ten that is not below `v`
// (v > 0), as a single.
float roundedUp(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    const float candidate = single(static_cast<Extended>(step * decade));
    if (candidate >= v) return candidate;
  }
  return single(static_cast<Extended>(10 * decade));
}

// One axis's ends: every value with its half error on either side, and 0.
void chooseEnds(const CsvTable& table, int value, int error, float& low, float& high) {
  double lowest = 0, highest = 0;
  for (const auto& p : table.points) {
    const double half = std::fabs(static_cast<double>(p[error])) / 2;
    lowest = std::min(lowest, p[value] - half);
    highest = std::max(highest, p[value] + half);
  }
  high = highest > 0 ? roundedUp(highest) : 0;
  low = lowest < 0 ? -roundedUp(-lowest) : 0;
  if (!(low < high)) high = 1;  // every value 0: a range all the same
  if (!std::isfinite(low) || !std::isfinite(high)) {
    low = std::isfinite(low) ? low : -3.402823E+38f;
    high = std::isfinite(high) ? high : 3.402823E+38f;
  }
}

// The three titles: --titles first, then the header's names of the X and Y
// columns, then "." as the titles entry stores an empty answer.
bool chooseTitles(const CommandLine& line, const CsvTable& table, std::string& ordinate,
                  std::string& abscissa, std::string& graph, std::string& why) {
  std::string given[3];
  if (line.has("--titles")) {
    const std::string& text = line.options.at("--titles");
    const std::size_t first = text.find(','), second = first == std::string::npos
                                                           ? std::string::npos
                                                           : text.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos ||
        text.find(',', second + 1) != std::string::npos) {
      why = "--titles wants three titles Y,X,G (any may be empty)";
      return false;
    }
    given[0] = text.substr(0, first);
    given[1] = text.substr(first + 1, second - first - 1);
    given[2] = text.substr(second + 1);
  }
  const bool named = !table.names.empty();
  const std::string fromFile[3] = {named ? table.names[table.columns == 4 ? 2 : 1] : "",
                                   named ? table.names[0] : "", ""};
  const char* what[3] = {"the Y title", "the X title", "the graph title"};
  std::string* into[3] = {&ordinate, &abscissa, &graph};
  for (int i = 0; i < 3; ++i) {
    const bool fromOption = given[i].find_first_not_of(' ') != std::string::npos;
    const std::string& title = fromOption ? given[i] : fromFile[i];
    std::string problem;
    if (!dataFileTitle(title, *into[i], problem)) {
      why = std::string(what[i]) + (fromOption ? " of --titles" : " (line 1)") + ": " + problem;
      return false;
    }
  }
  return true;
}

bool separatorOption(const CommandLine& line, char& separator, std::string& why) {
  separator = 0;
  if (!line.has("--sep")) return true;
  const std::string& s = line.options.at("--sep");
  if (s == "," || s == ";") separator = s[0];
  if (s == "tab" || s == "\t") separator = '\t';
  if (!separator) why = "--sep wants , ; or tab";
  return separator != 0;
}

}  // namespace

int importCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  CsvReading how;
  std::string why;
  if (!separatorOption(line, how.separator, why)) return badUsage(why);
  how.decimalComma = line.has("--decimal-comma");
  std::optional<AxisRanges> ranges;
  if (line.has("--ranges")) {
    ranges = parseRanges(line.options.at("--ranges"), why);
    if (!ranges) return badUsage(why);
  }

  std::string text;
  if (!readWholeFile(in, text, why)) return refuse(why);
  if (text.size() > largestCsv) return refuse(in + ": too large for a table of 100 points");
  CsvTable table;
  if (!readCsvTable(text, how, table, why)) return refuse(in + ": " + why);

  clearDataSet();
  if (!chooseTitles(line, table, dataSet.ordinateTitle, dataSet.abscissaTitle, dataSet.graphTitle,
                    why))
    return refuse(in + ": " + why);
  dataSet.N = static_cast<float>(table.points.size());
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    dataSet.X[i + 1] = table.points[i][0];
    dataSet.eX[i + 1] = table.points[i][1];
    dataSet.Y[i + 1] = table.points[i][2];
    dataSet.eY[i + 1] = table.points[i][3];
  }
  if (ranges) {
    dataSet.yMin = ranges->yMin;
    dataSet.yMax = ranges->yMax;
    dataSet.xMin = ranges->xMin;
    dataSet.xMax = ranges->xMax;
  } else {
    chooseEnds(table, 0, 1, dataSet.xMin, dataSet.xMax);
    chooseEnds(table, 2, 3, dataSet.yMin, dataSet.yMax);
  }

  const bool made = makeNewFile(
      out, line.has("--force"),
      [](const std::string& temp, std::string& failure) {
        std::string name;
        if (!pcNameOf(temp, name)) {
          failure = "the folder's name has characters the PC cannot name";
          return false;
        }
        try {
          pc::openForWriting(name);
          writeDataFile(dataSet);
        } catch (const pc::Failure& f) {
          pc::closeFiles();
          failure = pc::errorText(f.number);
          return false;
        }
        return true;
      },
      why);
  return made ? 0 : refuse(why);
}
