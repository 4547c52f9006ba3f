// A print module of this layout whose every document throws, as one that
// runs out of memory would, guarded as the cairo module's functions are.
#include <stdexcept>

#include "platform/print_backend.h"

namespace {

bool throwText(const std::vector<pc::PrintedPage>&, const std::string&, std::string&) {
  throw std::runtime_error("no text document");
}

bool throwPictures(const std::vector<pc::ScreenPicture>&, const std::string&, std::string&) {
  throw std::runtime_error("no picture document");
}

bool throwPages(const std::vector<pc::DocumentPage>&, const std::string&, std::string&) {
  throw std::bad_alloc();
}

constexpr pc::PrintBackend throwingBackend{
    pc::printBackendVersion, ".pdf", pc::guarded<throwText, pc::PrintedPage>,
    pc::guarded<throwPictures, pc::ScreenPicture>, pc::guarded<throwPages, pc::DocumentPage>};

}  // namespace

extern "C" AJUSTE_MODULE_EXPORT const pc::PrintBackend* ajustePrintBackend() {
  return &throwingBackend;
}
