// Every file the programs open, and their standard streams, are binary on
// Windows as everywhere: a dump, a picture, a data file or an export is the
// same bytes on every system, with no "\r\n" for "\n". Windows's C library
// reads its default mode at each open; it is set before main, and every
// executable that links the platform takes this file in (its symbol is asked
// for at the link).
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>

extern "C" const bool ajusteBinaryMode =
    (_fmode = _O_BINARY, _setmode(_fileno(stdin), _O_BINARY), _setmode(_fileno(stdout), _O_BINARY),
     _setmode(_fileno(stderr), _O_BINARY), true);
