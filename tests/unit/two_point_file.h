// The data file of the two-point example (titles Tension, Resistencia and
// Intensidad; ranges 0-10 and 0-5; points (1, .1, 2.1, .2) and (3, .1, 6.5, .3)),
// byte for byte as the writer makes it: 13 lines, 250 bytes.
#pragma once

inline constexpr const char kTwoPointFile[] =
    " 10           Tension\r\n"
    " 0            Resistencia\r\n"
    " 5            Intensidad\r\n"
    " 0            -\r\n"
    " 1            x\r\n"
    " .1           ex\r\n"
    " 2.1          y\r\n"
    " .2           ey\r\n"
    " 3            x\r\n"
    " .1           ex\r\n"
    " 6.5          y\r\n"
    " .3           ey\r\n"
    " 0            *\r\n";
