#include "labdata/csv_import.h"

#include <algorithm>
#include <cmath>

#include "hosts/common/messages.h"
#include "labdata/data_file_titles.h"
#include "platform/number_text.h"
#include "table/single.h"

namespace {

// The smallest of 1, 2 and 5 times a power of ten that is not below `v`
// (v > 0), as a single.
float roundedUp(double v) {
  const double decade = std::pow(10.0, std::floor(std::log10(v)));
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    const float candidate = single(static_cast<pc::Extended>(step * decade));
    if (candidate >= v) return candidate;
  }
  return single(static_cast<pc::Extended>(10 * decade));
}

// Whether a data file gives `value` back: it stores the seven-digit text.
bool keptByDataFile(float value) {
  float back = 0;
  return pc::parseNumberItem(pc::numberString(value), back) && back == value;
}

// Ends at multiples of a step of 1, 2 or 5 times a power of ten that cuts
// [lowest, highest] into ten parts at most, and no finer than the sixth
// figure of the values' size, so that the data file's text keeps them: false
// where no such ends hold the values.
bool closeEnds(double lowest, double highest, float& low, float& high) {
  const double part = (highest - lowest) / 10;
  const double decade = std::pow(10.0, std::floor(std::log10(part)));
  double step = 10 * decade;
  for (double times : {5.0, 2.0, 1.0})
    if (times * decade >= part) step = times * decade;
  const double size = std::max(std::fabs(lowest), std::fabs(highest));
  step = std::max(step, std::pow(10.0, std::floor(std::log10(size)) - 5));
  const double lowUnits = std::floor(lowest / step), highUnits = std::ceil(highest / step);
  low = single(static_cast<pc::Extended>(lowUnits * step));
  if (low > lowest) low = single(static_cast<pc::Extended>((lowUnits - 1) * step));
  high = single(static_cast<pc::Extended>(highUnits * step));
  if (high < highest) high = single(static_cast<pc::Extended>((highUnits + 1) * step));
  return std::isfinite(low) && std::isfinite(high) && low <= lowest && high >= highest &&
         low < high && keptByDataFile(low) && keptByDataFile(high);
}

// One axis's ends: every value with its half error on either side, and 0,
// where the axes and their ticks stand. Values far from 0 on one side (years,
// pressures in Pa, temperatures in K), whose own spread is less than a sixth
// of their distance from 0, would be squeezed into a sliver of the plot with
// it, so the ends close round them instead, as spreadsheets choose a chart's
// axis.
void chooseEnds(const CsvTable& table, int value, int error, float& low, float& high) {
  double lowest = 0, highest = 0;
  double least = HUGE_VAL, most = -HUGE_VAL;  // the same without 0
  for (const auto& p : table.points) {
    const double half = std::fabs(static_cast<double>(p[error])) / 2;
    least = std::min(least, p[value] - half);
    most = std::max(most, p[value] + half);
  }
  const bool farFromZero =
      (least > 0 && least >= most * 5 / 6) || (most < 0 && most <= least * 5 / 6);
  if (farFromZero && least < most && closeEnds(least, most, low, high)) return;
  lowest = std::min(lowest, least);
  highest = std::max(highest, most);
  high = highest > 0 ? roundedUp(highest) : 0;
  low = lowest < 0 ? -roundedUp(-lowest) : 0;
  if (!(low < high)) high = 1;  // every value 0: a range all the same
  if (!std::isfinite(low) || !std::isfinite(high)) {
    low = std::isfinite(low) ? low : -3.402823E+38f;
    high = std::isfinite(high) ? high : 3.402823E+38f;
  }
}

bool chooseTitles(const std::string& option, const CsvTable& table, DataSet& into,
                  std::string& why) {
  std::string given[3];
  if (!option.empty()) {
    const std::size_t first = option.find(','), second = first == std::string::npos
                                                             ? std::string::npos
                                                             : option.find(',', first + 1);
    if (first == std::string::npos || second == std::string::npos ||
        option.find(',', second + 1) != std::string::npos) {
      why = _("--titles wants three titles Y,X,G (any may be empty)");
      return false;
    }
    given[0] = option.substr(0, first);
    given[1] = option.substr(first + 1, second - first - 1);
    given[2] = option.substr(second + 1);
  }
  const bool named = !table.names.empty();
  const std::string fromFile[3] = {named ? table.names[table.columns == 4 ? 2 : 1] : "",
                                   named ? table.names[0] : "", ""};
  const char* what[3] = {N_("the Y title"), N_("the X title"), N_("the graph title")};
  std::string* titles[3] = {&into.ordinateTitle, &into.abscissaTitle, &into.graphTitle};
  for (int i = 0; i < 3; ++i) {
    const bool fromOption = given[i].find_first_not_of(' ') != std::string::npos;
    const std::string& title = fromOption ? given[i] : fromFile[i];
    std::string problem;
    if (!dataFileTitle(title, *titles[i], problem)) {
      why = (fromOption
                 ? fillIn(_("{0} of --titles"), {_(what[i])})
                 : fillIn(_("{0} (line {1})"), {_(what[i]), std::to_string(table.headerLine)})) +
            ": " + problem;
      return false;
    }
  }
  return true;
}

}  // namespace

bool importCsv(std::string_view bytes, const CsvImport& how, DataSet& into, std::string& refusal) {
  into = DataSet{};
  CsvTable table;
  if (!readCsvTable(bytes, how.reading, table, refusal) ||
      !chooseTitles(how.titles, table, into, refusal)) {
    into = DataSet{};
    return false;
  }
  into.N = static_cast<float>(table.points.size());
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    into.X[i + 1] = table.points[i][0];
    into.eX[i + 1] = table.points[i][1];
    into.Y[i + 1] = table.points[i][2];
    into.eY[i + 1] = table.points[i][3];
  }
  if (how.ranges) {
    into.yMin = how.ranges->yMin;
    into.yMax = how.ranges->yMax;
    into.xMin = how.ranges->xMin;
    into.xMax = how.ranges->xMax;
  } else {
    chooseEnds(table, 0, 1, into.xMin, into.xMax);
    chooseEnds(table, 2, 3, into.yMin, into.yMax);
  }
  return true;
}

bool separatorByName(std::string_view name, char& separator, std::string& why) {
  separator = 0;
  if (name == "," || name == ";") separator = name[0];
  if (name == "tab" || name == "\t") separator = '\t';
  if (!separator) why = _("--sep wants , ; or tab");
  return separator != 0;
}
