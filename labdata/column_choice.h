// Which of a table's columns are X, eX, Y and eY, as `import --columns
// X,EX,Y,EY` and the page's upload dialog choose them in a table of more
// columns than four (a sensor app's export: time and three accelerations).
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ColumnChoice {
  bool given = false;
  // X, eX, Y, eY: a column's number from 1, a header's name, or "-" for none
  // (eX and eY only).
  std::array<std::string, 4> columns;
};

// "1,-,3,-" or "Time (s),-,Acceleration x (m/s^2),-": four items between
// commas, blanks around each dropped. False with `why` for another count, an
// empty item, or X or Y given as "-".
bool parseColumnChoice(std::string_view text, ColumnChoice& choice, std::string& why);

// The columns of `choice`, from 0 (-1 for none), in a table of `count`
// columns whose header has `names` (none without a header). An item of
// digits only is a column's number; any other is a header's name, matched
// exactly. False with `why` for a number beyond the table, a name the header
// lacks (or names twice), or a name in a table without a header.
bool resolveColumnChoice(const ColumnChoice& choice, const std::vector<std::string>& names,
                         std::size_t count, std::array<int, 4>& index, std::string& why);
