// The entry of the cairo print backend module: the table the printer loads.
#include "platform/cairo_printing/pdf_pages.h"
#include "platform/print_backend.h"

namespace {

constexpr pc::PrintBackend cairoBackend{
    pc::printBackendVersion, ".pdf", pc::guarded<pc::textJobPdf, pc::PrintedPage>,
    pc::guarded<pc::pictureJobPdf, pc::ScreenPicture>, pc::guarded<pc::pagesPdf, pc::DocumentPage>};

}  // namespace

extern "C" AJUSTE_MODULE_EXPORT const pc::PrintBackend* ajustePrintBackend() {
  return &cairoBackend;
}
