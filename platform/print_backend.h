// The seam between the printer and what turns a finished print job into a
// document a person can print.
//
// A backend implements the functions of PrintBackend below (the third may be
// left out). Each is given
// the whole job once it has ended and puts the complete document into
// `document` (replacing what was there), returning true; it returns false when
// it cannot make it, and the printer then reports a device I/O error. A backend
// neither raises errors nor keeps anything of a job once it has returned, and
// needs nothing of the platform but the job itself; it is called on the
// program's one thread. The document goes into a file named by the printer
// ("impresion-001" and so on) with the ending the backend gives for its kind of
// document (".pdf" for PDF, ".html" for a web page).
//
// Natively the backend is the cairo one, kept out of the start-up of every
// host: it lives in a shared module, "ajuste-print.so", built beside the
// executables (and installed in the library folder), and is loaded when the
// first print job begins. A host without shared modules (the browser) installs
// its own backend instead, before the program starts.
#pragma once
#include <string>
#include <vector>

#include "platform/printed_page.h"

namespace pc {

struct PrintBackend {
  // The layout of this table; a module built for another layout is refused.
  int version;
  // The ending of a document's file name, its dot included: ".pdf". The
  // printer numbers the documents of this ending only.
  const char* documentSuffix;
  // The document of a text job, given as the printer laid it out.
  bool (*textDocument)(const std::vector<PrintedPage>& pages, const std::string& title,
                       std::string& document);
  // The document of a screen print, one page a picture.
  bool (*pictureDocument)(const std::vector<ScreenPicture>& pictures, const std::string& title,
                          std::string& document);
  // A document of text and picture pages in their order, each page as its
  // kind's document shows it; nullptr for a backend that makes none (the
  // printer never asks for one, the batch tool's report does), so a backend
  // of two functions still initialises the table.
  bool (*pagesDocument)(const std::vector<DocumentPage>& pages, const std::string& title,
                        std::string& document) = nullptr;
};

constexpr int printBackendVersion = 4;

// A module's function as its table gives it: what it throws (a document too
// large to make, std::bad_alloc) is a document it could not make. Nothing may
// be thrown out of a module: the module and the program each carry their own
// C++ run-time and unwinder (-static-libgcc), and an exception that crossed
// from one to the other would abort the program.
//   PrintBackend{printBackendVersion, ".pdf", guarded<textPdf, PrintedPage>, ...}
template <auto make, typename Item>
bool guarded(const std::vector<Item>& items, const std::string& title, std::string& document) {
  try {
    return make(items, title, document);
  } catch (...) {
    return false;
  }
}

// The symbol a backend module exports: extern "C" const PrintBackend* ajustePrintBackend().
constexpr char printBackendEntry[] = "ajustePrintBackend";
using PrintBackendEntry = const PrintBackend* (*)();

// What makes a module's entry seen from outside, as the printer looks it
// up: extern "C" AJUSTE_MODULE_EXPORT const pc::PrintBackend* ajustePrintBackend().
#ifdef _WIN32
#define AJUSTE_MODULE_EXPORT __declspec(dllexport)
#else
#define AJUSTE_MODULE_EXPORT __attribute__((visibility("default")))
#endif

// A host installs a backend of its own with installPrintBackend() (host.h).

// The backend in force, loading the module if none is yet; nullptr when the
// module cannot be found or loaded, or is not a backend of this layout. A
// file that is empty, cut short or not the module this build made (its
// SHA-256, recorded by the build, differs) is never handed to the system's
// loader.
const PrintBackend* printBackend();
// Why a load failed is told to hosts by printModuleProblem() (host.h).

// Loads the backend module at `hostPath`, whatever its bytes; nullptr when
// that is not possible (its entry no function, or no table of this layout).
const PrintBackend* loadPrintModule(const std::string& hostPath);

}  // namespace pc
