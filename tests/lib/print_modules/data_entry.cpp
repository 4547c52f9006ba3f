// A print module whose ajustePrintBackend is data, not a function: calling it
// would run these bytes.
#ifdef _WIN32
#define EXPORTED __declspec(dllexport)
#else
#define EXPORTED __attribute__((visibility("default")))
#endif

extern "C" EXPORTED const unsigned char ajustePrintBackend[16] = {0xff, 0xff, 0xff, 0xff};
