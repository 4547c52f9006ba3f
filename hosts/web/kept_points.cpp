#include "hosts/web/kept_points.h"

#include <string>

#include "files/recovery.h"
#include "hosts/common/kept_data.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "table/data_set.h"

namespace {

std::string keptName;  // this page's recovery file, while it has one
KeptData kept;         // what it holds
KeptData tried;        // what was last written, or tried: a failure waits for a change

}  // namespace

int keepTypedPoints() {
  // A file the program has open is its own business: the points wait.
  if (pc::fileIsOpen()) return 0;
  if (!isSet(dataSet.pointsUnsaved)) {
    if (keptName.empty()) return 0;
    // Saved: the file holds these very points, and the recovery goes.
    if (keptDataNow() == kept) pc::unlinkInFolder(pc::hostFileName(keptName));
    keptName.clear();
    tried = KeptData{};
    return 0;
  }
  const KeptData now = keptDataNow();
  if (now == tried) return 0;
  tried = now;
  int error = 0;
  const std::string name = writeRecoveryFile(keptName, error);
  if (name.empty()) return error;
  keptName = name;
  kept = now;
  return 0;
}
