// A print module whose ajustePrintBackend is data, not a function: calling it
// would run these bytes.
#include "platform/print_backend.h"

extern "C" AJUSTE_MODULE_EXPORT const unsigned char ajustePrintBackend[16] = {0xff, 0xff, 0xff,
                                                                              0xff};
