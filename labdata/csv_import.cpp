#include "labdata/csv_import.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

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

// The value a data file writes of a single: its seven-digit text, as a
// decimal (".1" is 0.1, whatever single it reads back as).
double keptByFile(float value) { return std::strtod(pc::numberString(value).c_str(), nullptr); }

// Whether the data file keeps the table's value `exact`, written to a unit
// of `unit`, when it stores the single `stored`: within half a unit (so
// "0.1000000000" is kept as ".1", "0.1234567890" is not).
bool keeps(double exact, double unit, float stored) {
  return std::fabs(keptByFile(stored) - exact) <= unit / 2 + std::fabs(exact) * 1e-15;
}

const char* const columnLetters[4] = {"X", "eX", "Y", "eY"};

// The number text a data file writes, without its sign column.
std::string fileText(float value) {
  std::string text = pc::numberString(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

// A round value to subtract from column `c` (0 or 2) so that the data file
// keeps every value of it: the lowest value cut to a power of ten above the
// column's spread; 0 where none does.
double offsetKeeping(const CsvTable& table, std::size_t c) {
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  for (const auto& e : table.exact) {
    lowest = std::min(lowest, e[c]);
    highest = std::max(highest, e[c]);
  }
  const double spread = highest - lowest;
  const double step = std::pow(10.0, spread > 0 ? std::floor(std::log10(spread)) + 1 : 0);
  const double offset = std::floor(lowest / step) * step;
  if (offset == 0 || !std::isfinite(offset)) return 0;
  for (std::size_t i = 0; i < table.exact.size(); ++i) {
    const double left = table.exact[i][c] - offset;
    if (!keeps(left, table.units[i][c], static_cast<float>(left))) return 0;
  }
  return offset;
}

std::string offsetText(double offset) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15g", offset);
  return text;
}

// Every value as the table writes it, or refused: see importCsv.
bool digitsKept(const CsvTable& table, const CsvImport& how, std::string& why) {
  for (std::size_t c = 0; c < 4; ++c) {
    const ColumnOffset* offset = c == 0 ? &how.xOffset : c == 2 ? &how.yOffset : nullptr;
    const bool offsetColumn = offset != nullptr;
    const std::string given = offset && offset->given ? " - " + offset->text : "";
    const std::string option = c == 0 ? "--x-offset" : "--y-offset";
    const auto where = [&](std::size_t i) {
      return fillIn(_("line {0}"), {std::to_string(table.lines[i])}) + ": ";
    };
    const auto settles = [&](const char* withOffset, const char* without) {
      const double keeping = offsetColumn && !(offset->given) ? offsetKeeping(table, c) : 0;
      return keeping != 0
                 ? fillIn(_(withOffset), {option + " " + offsetText(keeping), columnLetters[c]})
                 : std::string(_(without));
    };
    for (std::size_t i = 0; i < table.exact.size(); ++i) {
      if (table.units[i][c] == 0) continue;
      const float stored = table.points[i][c];
      if (!how.round && !keeps(table.exact[i][c], table.units[i][c], stored)) {
        why = where(i) +
              fillIn(_("{0} = {1} would be {2} in the data file, which keeps 7 significant "
                       "digits"),
                     {columnLetters[c], table.written[i][c] + given, fileText(stored)}) +
              settles(N_("; {0} (subtracted from every {1} and named in its title) keeps every "
                         "digit, --round takes the 7 digits"),
                      N_("; --round takes the 7 digits"));
        return false;
      }
      if (!offsetColumn) continue;
      for (std::size_t j = 0; j < i; ++j)
        if (table.exact[j][c] != table.exact[i][c] &&
            keptByFile(table.points[j][c]) == keptByFile(stored)) {
          why = where(i) +
                fillIn(_("{0} = {1} and {2} (line {3}) would both be {4} in the data file, which "
                         "keeps 7 significant digits"),
                       {columnLetters[c], table.written[i][c] + given, table.written[j][c] + given,
                        std::to_string(table.lines[j]), fileText(stored)}) +
                settles(N_("; {0} (subtracted from every {1} and named in its title) keeps them "
                           "apart"),
                        N_("; no rounding keeps them apart"));
          return false;
        }
    }
  }
  return true;
}

// The table's errors as full widths, the offsets subtracted.
void convertTable(CsvTable& table, const CsvImport& how) {
  const double widths = how.errorsAre == ErrorsAre::fullWidth ? 1 : 2;
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    auto& p = table.points[i];
    auto& e = table.exact[i];
    for (std::size_t c : {1u, 3u}) {
      e[c] *= widths;
      p[c] *= static_cast<float>(widths);  // a single doubled is exact
      table.units[i][c] *= widths;
    }
    for (const auto& [c, offset] : {std::pair{0u, &how.xOffset}, {2u, &how.yOffset}})
      if (offset->given) {
        e[c] -= offset->value;
        p[c] = static_cast<float>(e[c]);
      }
  }
}

bool chooseTitles(const std::string& option, const CsvTable& table, const CsvImport& how,
                  DataSet& into, std::string& why) {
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
    std::string title = fromOption ? given[i] : titleOfCell(fromFile[i]);
    const ColumnOffset* offset = i == 0 ? &how.yOffset : i == 1 ? &how.xOffset : nullptr;
    if (offset && offset->given) {
      const bool blank = title.find_first_not_of(' ') == std::string::npos;
      const std::string& text = offset->text;
      const std::string named = text[0] == '-' ? " + " + text.substr(1) : " - " + text;
      // A title given already naming it (the page's fields show it so) keeps
      // it once.
      if (blank) title = i == 0 ? "Y" : "X";
      if (!title.ends_with(named)) title += named;
    }
    const Transform* transform = i == 0 ? &how.transformY : i == 1 ? &how.transformX : nullptr;
    if (!fromOption && transform) title = transformedTitle(*transform, title);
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

// Puts X and Y with their errors through their transforms.
bool transformTable(CsvTable& table, const CsvImport& how, std::string& why) {
  for (const auto& [transform, value, what] :
       {std::tuple{&how.transformX, 0, "X"}, {&how.transformY, 2, "Y"}}) {
    if (transform->kind == TransformKind::none) continue;
    for (std::size_t i = 0; i < table.points.size(); ++i) {
      auto& exact = table.exact[i];
      auto& point = table.points[i];
      const int line = table.lines[i];
      double fv = 0, fe = 0;
      std::string domain;
      char shown[40];
      std::snprintf(shown, sizeof shown, "%.15g", exact[value]);
      if (!transformValue(*transform, exact[value], exact[value + 1], fv, fe, domain)) {
        why = fillIn(_("line {0}: {1} is {2}; {3}"), {std::to_string(line), what, shown, domain});
        return false;
      }
      const float v = static_cast<float>(fv), e = static_cast<float>(fe);
      if (!std::isfinite(v) || !std::isfinite(e)) {
        why = fillIn(_("line {0}: {1} is {2}, which the function takes beyond the range of a "
                       "single"),
                     {std::to_string(line), what, shown});
        return false;
      }
      exact[value] = fv, exact[value + 1] = fe;
      point[value] = v, point[value + 1] = e;
    }
  }
  return true;
}

}  // namespace

bool importCsv(std::string_view bytes, const CsvImport& how, DataSet& into, std::string& refusal) {
  into = DataSet{};
  CsvTable table;
  if (!readCsvTable(bytes, how.reading, table, refusal)) return false;
  return importTable(table, how, into, refusal);
}

bool importTable(const CsvTable& read, const CsvImport& how, DataSet& into, std::string& refusal) {
  into = DataSet{};
  CsvTable table = read;
  convertTable(table, how);
  if ((how.forDataFile && !digitsKept(table, how, refusal)) ||
      !transformTable(table, how, refusal) ||
      !chooseTitles(how.titles, table, how, into, refusal)) {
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

bool errorsAreByName(std::string_view name, ErrorsAre& errorsAre, std::string& why) {
  if (name == "full-width")
    errorsAre = ErrorsAre::fullWidth;
  else if (name == "half-width")
    errorsAre = ErrorsAre::halfWidth;
  else if (name == "sigma")
    errorsAre = ErrorsAre::sigma;
  else {
    why = _("--errors-are wants full-width, half-width or sigma");
    return false;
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
