// A screen is a step without arguments: it works on the data set and the
// platform's services and names the screen that comes next.
#pragma once

struct Screen {
  Screen (*run)();
};

// Named by a screen when the program is to end.
inline constexpr Screen endOfProgram{nullptr};
