// The units of the columns, as the titles of the axes give them: a title that
// ends in a unit in parentheses or brackets ("Presion (Pa)", "Tiempo [s]")
// names the quantity and its unit; the slope of a line of Y on X then has
// the unit of Y over that of X, its intercept that of Y.
#pragma once
#include <string>

struct TitleParts {
  std::string name;  // the title without its unit ("Presion"); may be empty
  std::string unit;  // "Pa", "m/s^2", "kg·m²/(s²)"; empty when the title gives none
};

// Splits a title (UTF-8) into its name and unit. The unit is the last group
// in parentheses or brackets, balanced (nested parentheses stay in it), set
// apart from the name by a blank, so that "sen(θ)" or "f(x)" is a name
// without unit; "." (an answer left empty) is neither.
TitleParts titleParts(const std::string& title);

// The unit of Y over the unit of X: "Pa/K", "(m/s)/s", "1/s", "N" where X has
// none, "" where neither has one or both are the same.
std::string quotientUnit(const std::string& yUnit, const std::string& xUnit);

// What a line of Y on X takes from the two titles: the names of Y and X ("Y"
// and "X" where a title gives none) and the units of m and n.
struct LineUnits {
  std::string yName, xName, m, n;
};
LineUnits lineUnits(const std::string& yTitle, const std::string& xTitle);
