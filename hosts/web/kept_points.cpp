#include "hosts/web/kept_points.h"

#include <string>

#include "files/recovery.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "table/data_set.h"

namespace {

// What a recovery file holds of the data set.
struct KeptPoints {
  float N = 0;
  DataSet::Points X{}, eX{}, Y{}, eY{};
  std::string ordinateTitle, abscissaTitle, graphTitle;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

  bool operator==(const KeptPoints&) const = default;
};

KeptPoints current() {
  return {dataSet.N,
          dataSet.X,
          dataSet.eX,
          dataSet.Y,
          dataSet.eY,
          dataSet.ordinateTitle,
          dataSet.abscissaTitle,
          dataSet.graphTitle,
          dataSet.xMin,
          dataSet.xMax,
          dataSet.yMin,
          dataSet.yMax};
}

std::string keptName;  // this page's recovery file, while it has one
KeptPoints kept;       // what it holds
KeptPoints tried;      // what was last written, or tried: a failure waits for a change

}  // namespace

int keepTypedPoints() {
  // A file the program has open is its own business: the points wait.
  if (pc::fileIsOpen()) return 0;
  if (!isSet(dataSet.pointsUnsaved)) {
    if (keptName.empty()) return 0;
    // Saved: the file holds these very points, and the recovery goes.
    if (current() == kept) pc::unlinkInFolder(pc::hostFileName(keptName));
    keptName.clear();
    tried = KeptPoints{};
    return 0;
  }
  const KeptPoints now = current();
  if (now == tried) return 0;
  tried = now;
  int error = 0;
  const std::string name = writeRecoveryFile(keptName, error);
  if (name.empty()) return error;
  keptName = name;
  kept = now;
  return 0;
}
