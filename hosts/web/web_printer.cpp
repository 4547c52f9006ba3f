// The printer in the page: every print job becomes an HTML document in the
// current folder, "impresion-001.html" and so on up to "impresion-999.html",
// which the page hands to the browser's print dialog (a real printer, or "Save
// as PDF"). Text is printed as text, so it can be searched and copied; a screen
// print is the picture as it prints on paper (paper_picture.h), at the
// screen's 4:3 shape on a landscape page. The numbering and the errors are the
// native printer's (printer.h); the page writes the whole document at once.
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "hosts/web/page.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/paper_picture.h"
#include "platform/printed_page.h"
#include "platform/printer.h"

namespace pc {
namespace {

enum class Kind { none, text, picture };

struct Job {
  Kind kind = Kind::none;
  std::string bytes;               // a text job
  std::vector<std::uint8_t> rgba;  // a picture job: 640 x 350 pixels a picture
  int pictures = 0;
};

Job job;
std::string lastDocument;

constexpr char jobNamePrefix[] = "impresion-";
constexpr char jobNameSuffix[] = ".html";
constexpr long lastDocumentNumber = 999;

long highestDocumentNumber() {
  long highest = 0;
  DIR* dir = opendir(".");
  if (!dir) return 0;
  const std::size_t prefix = std::strlen(jobNamePrefix), suffix = std::strlen(jobNameSuffix);
  while (dirent* e = readdir(dir)) {
    const std::string_view name = e->d_name;
    if (name.size() <= prefix + suffix || name.substr(0, prefix) != jobNamePrefix ||
        name.substr(name.size() - suffix) != jobNameSuffix)
      continue;
    const std::string_view digits = name.substr(prefix, name.size() - prefix - suffix);
    if (digits.size() > 9) continue;
    long n = 0;
    bool allDigits = true;
    for (char c : digits) {
      if (c < '0' || c > '9') allDigits = false;
      n = n * 10 + (c - '0');
    }
    if (allDigits && n > highest) highest = n;
  }
  closedir(dir);
  return highest;
}

// A folder the document cannot go into is a printer that is not ready; one
// that holds the last number already has no name left (out of paper).
void beginJob(Kind kind) {
  if (access(".", W_OK) != 0) raiseError(err::deviceFault);
  if (highestDocumentNumber() >= lastDocumentNumber) raiseError(err::outOfPaper);
  job = Job{};
  job.kind = kind;
}

std::string pagesAsUtf8(const std::vector<PrintedPage>& pages) {
  std::string out;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) out += '\f';
    for (const std::u32string& line : pages[p]) {
      for (char32_t ch : line) appendUtf8(out, ch);
      out += '\n';
    }
  }
  return out;
}

}  // namespace

void printerWrite(std::string_view bytes) {
  if (bytes.empty()) return;
  if (job.kind == Kind::picture) endPrintJob();
  if (job.kind == Kind::none) beginJob(Kind::text);
  if (host().printerBytes) host().printerBytes(bytes);
  job.bytes.append(bytes);
}

void printScreen() {
  if (job.kind == Kind::text) endPrintJob();
  if (job.kind == Kind::none) beginJob(Kind::picture);
  for (std::uint32_t c : paperPicture(screenPixels())) {
    job.rgba.push_back((c >> 16) & 0xFF);
    job.rgba.push_back((c >> 8) & 0xFF);
    job.rgba.push_back(c & 0xFF);
    job.rgba.push_back(0xFF);
  }
  ++job.pictures;
}

void endPrintJob() {
  if (job.kind == Kind::none) return;
  const long n = highestDocumentNumber() + 1;
  char name[64];
  std::snprintf(name, sizeof name, "%s%03ld%s", jobNamePrefix, n, jobNameSuffix);
  const bool ok =
      n <= lastDocumentNumber &&
      (job.kind == Kind::text ? ajustePrintText(name, pagesAsUtf8(layOutTextJob(job.bytes)).c_str())
                              : ajustePrintPictures(name, job.rgba.data(), job.pictures));
  job = Job{};
  if (!ok) raiseError(n > lastDocumentNumber ? err::outOfPaper : err::deviceIoError);
  char cwd[4096];
  lastDocument = getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + name : name;
}

// The page always offers the print dialog; there is no queue to turn off.
void setPrintQueueUse(bool) {}

std::string lastPrintedDocument() { return lastDocument; }

}  // namespace pc
