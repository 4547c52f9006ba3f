// The arrow the mouse driver draws, its tip at the pointer position: 'X' in
// black, '.' in white, blanks not drawn. The window and the page draw it over
// the picture.
#pragma once

constexpr const char* pointerArrow[] = {
    "X",        "XX",       "X.X",       "X..X",       "X...X",       "X....X",
    "X.....X",  "X......X", "X.......X", "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X", "XX  X..X", "X    X..X", "     X..X",  "      XX",
};
constexpr int pointerArrowRows = static_cast<int>(sizeof pointerArrow / sizeof *pointerArrow);
