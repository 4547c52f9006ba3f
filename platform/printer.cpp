#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/errors.h"
#include "platform/folder.h"
#include "platform/hidden_file.h"
#include "platform/host.h"
#include "platform/host_io.h"
#include "platform/paper_picture.h"
#include "platform/print_backend.h"
#include "platform/print_queue.h"
#include "platform/printed_page.h"

namespace pc {
namespace {

enum class Kind { none, text, picture };

struct Job {
  Kind kind = Kind::none;
  std::string bytes;                    // a text job
  std::vector<ScreenPicture> pictures;  // a picture job
  HiddenFile document;                  // created when the job began, named at its end
  // The host in force when the job began, if it takes the job's document;
  // the printer then numbers and writes nothing.
  Host* takenBy = nullptr;
};

Job job;
std::string lastDocument;
bool lastQueued = false;
unsigned long documentsWritten = 0;
unsigned long documentsTaken = 0;  // by a host, for their titles
bool useQueue = true;

constexpr char jobNamePrefix[] = "impresion-";
// Documents are numbered with three digits, so that their names sort in the
// order they were printed; past the last one the printer has run out.
constexpr long lastDocumentNumber = 999;

// The highest number n of an "impresion-n" document with the ending `suffix`
// (".pdf") in the program's folder, 0 if none.
long highestDocumentNumber(std::string_view suffix) {
  long highest = 0;
  const std::size_t prefix = std::strlen(jobNamePrefix);
  for (const std::string& entry : namesInFolder("")) {
    const std::string_view name = entry;
    if (name.size() <= prefix + suffix.size() || name.substr(0, prefix) != jobNamePrefix ||
        name.substr(name.size() - suffix.size()) != suffix)
      continue;
    const std::string_view digits = name.substr(prefix, name.size() - prefix - suffix.size());
    if (digits.size() > 9) continue;
    long n = 0;
    bool allDigits = true;
    for (char c : digits) {
      if (c < '0' || c > '9') allDigits = false;
      n = n * 10 + (c - '0');
    }
    if (allDigits && n > highest) highest = n;
  }
  return highest;
}

std::string documentName(long n, std::string_view suffix) {
  char number[16];
  std::snprintf(number, sizeof number, "%03ld", n);
  return jobNamePrefix + std::string(number) + std::string(suffix);
}

// A new job: its document is created now, without a name, in the program's
// folder; it is named when the job ends, complete, so that a document is
// there whole or not at all. A folder where it cannot be created is a printer
// that is not ready; a folder that already holds the last number has no name
// left for it (out of paper). A host that takes documents itself leaves the
// folder out of it.
void beginJob(Kind kind) {
  // What makes the document is loaded with the first job; a printer without it
  // is not ready either.
  const PrintBackend* backend = printBackend();
  if (!backend) raiseError(err::deviceFault);
  job = Job{};
  if (host().has(HostFeature::documents)) job.takenBy = &host();
  if (!job.takenBy) {
    if (highestDocumentNumber(backend->documentSuffix) >= lastDocumentNumber)
      raiseError(err::outOfPaper);
    if (!createHiddenFile("", job.document)) raiseError(err::deviceFault);
  }
  job.kind = kind;
}

bool makeDocument(const PrintBackend& backend, const std::string& title, std::string& document) {
  return job.kind == Kind::text ? backend.textDocument(layOutTextJob(job.bytes), title, document)
                                : backend.pictureDocument(job.pictures, title, document);
}

// The complete document goes to the host that takes it, under the title it
// would have had as the first document of an empty folder, the second, ...
void handDocumentToHost(const PrintBackend& backend) {
  const std::string title = documentName(documentsTaken + 1, backend.documentSuffix);
  std::string document;
  const bool made = makeDocument(backend, title, document);
  Host* const take = job.takenBy;
  job = Job{};
  if (!made || !take->documentMade(backend.documentSuffix, document))
    raiseError(err::deviceIoError);
  ++documentsTaken;
}

// Gives the complete document the first free name from number `n` on; a
// link never replaces a file, so a name that another program took meanwhile
// is passed over. Empty when none is left or the link fails.
std::string nameDocument(HiddenFile& document, long n, std::string_view suffix) {
  for (; n <= lastDocumentNumber; ++n) {
    const std::string name = documentName(n, suffix);
    if (linkHiddenFile(document, name)) return name;
    if (errno != EEXIST && errno != EINTR) break;
  }
  return {};
}

}  // namespace

void printerWrite(std::string_view bytes) {
  if (bytes.empty()) return;
  if (job.kind == Kind::picture) endPrintJob();
  if (job.kind == Kind::none) beginJob(Kind::text);
  host().printerBytes(bytes);
  job.bytes.append(bytes);
}

void printScreen() {
  if (job.kind == Kind::text) endPrintJob();
  if (job.kind == Kind::none) beginJob(Kind::picture);
  ScreenPicture picture;
  picture.rgb = paperPicture(screenPixels());
  job.pictures.push_back(std::move(picture));
}

void endPrintJob() {
  if (job.kind == Kind::none) return;
  const PrintBackend& backend = *printBackend();  // loaded when the job began
  if (job.takenBy) {
    handDocumentToHost(backend);
    return;
  }
  const long n = highestDocumentNumber(backend.documentSuffix) + 1;
  const std::string title = documentName(n, backend.documentSuffix);
  std::string document;
  const bool made = makeDocument(backend, title, document);
  const int fd = job.document.fd;
  const bool ok = made && n <= lastDocumentNumber && writeFully(fd, document) &&
                  (fsync(fd) == 0 || errno == EINVAL);
  // Named straight from the file being written: no other name of it is ever
  // left behind.
  const std::string name =
      ok ? nameDocument(job.document, n, backend.documentSuffix) : std::string();
  discardHiddenFile(job.document);
  job = Job{};
  if (name.empty()) raiseError(n > lastDocumentNumber ? err::outOfPaper : err::deviceIoError);
  lastDocument = pathInFolder(name);
  lastQueued = useQueue && sendToPrintQueue(lastDocument);
  ++documentsWritten;
}

void setPrintQueueUse(bool use) { useQueue = use; }

std::string lastPrintedDocument() { return lastDocument; }

bool lastDocumentQueued() { return lastQueued; }

unsigned long printedDocuments() { return documentsWritten; }

}  // namespace pc
