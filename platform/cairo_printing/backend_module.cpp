// The entry of the cairo print backend module: the table the printer loads.
#include "platform/cairo_printing/pdf_pages.h"
#include "platform/print_backend.h"

namespace {

constexpr pc::PrintBackend cairoBackend{
    pc::printBackendVersion, ".pdf", pc::guarded<pc::textJobPdf, pc::PrintedPage>,
    pc::guarded<pc::pictureJobPdf, pc::ScreenPicture>, pc::guarded<pc::pagesPdf, pc::DocumentPage>};

}  // namespace

#ifdef _WIN32
#define EXPORTED __declspec(dllexport)
#else
#define EXPORTED __attribute__((visibility("default")))
#endif

extern "C" EXPORTED const pc::PrintBackend* ajustePrintBackend() { return &cairoBackend; }
