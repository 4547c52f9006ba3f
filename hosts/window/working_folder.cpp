#include "hosts/window/working_folder.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "hosts/common/documents_folder.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "platform/hidden_file.h"
#include "platform/host.h"

namespace {

// A file can be made in the program's folder: one is made and removed. (Only
// trying tells: a read-only file system, an access list, a full disk.)
bool takesFiles(std::string& why) {
  pc::HiddenFile probe;
  if (!pc::createHiddenFile("", probe)) {
    why = std::strerror(errno);
    return false;
  }
  pc::discardHiddenFile(probe);
  return true;
}

}  // namespace

void useWorkingFolder() {
  pc::useFolder(".");
  std::string why;
  if (takesFiles(why)) return;
  const std::string start = pc::folderPath();
  std::string documents, documentsWhy;
  if (!userDocumentsFolder(documents) || !pc::useFolder(documents)) {
    documentsWhy = std::strerror(errno);
  } else if (!takesFiles(documentsWhy)) {
    pc::useFolder(".");
  } else {
    giveNotice(messageNotice(N_("no file can be written in {0} ({1}); working in {2}"),
                             {start, why, documents}));
    return;
  }
  const std::string tried = documents.empty() ? "~/Documentos/ajuste" : documents;
  giveNotice(messageNotice(N_("no file can be written in {0} ({1}) nor in {2} ({3})"),
                           {start, why, tried, documentsWhy}));
}
