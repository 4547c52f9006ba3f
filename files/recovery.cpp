#include "files/recovery.h"

#include <string>

#include "files/data_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "table/data_set.h"

namespace {

// Names tried before giving up: more than any folder of data files holds.
constexpr int namesTried = 999;

std::string recoveryName(int k) {
  return k == 1 ? "recuperado.dmn" : "recuperado-" + std::to_string(k) + ".dmn";
}

}  // namespace

std::string writeRecoveryFile(const std::string& name, int& errorNumber) {
  errorNumber = 0;
  if (!isSet(dataSet.pointsUnsaved)) return {};
  // A file left open by the step that was stopped is given up: a save begun is
  // abandoned, and the old file of its name stays as it was.
  pc::closeFiles();
  // Titles not yet typed are written as the titles entry stores an answer
  // left empty, so that the file reads back as it was written.
  DataSet recoverable = dataSet;
  for (std::string* title :
       {&recoverable.ordinateTitle, &recoverable.abscissaTitle, &recoverable.graphTitle})
    if (title->empty()) *title = ".";
  for (int k = 1; k <= namesTried; ++k) {
    const std::string tried = name.empty() ? recoveryName(k) : name;
    try {
      if (name.empty())
        pc::openNewForWriting(tried);
      else
        pc::openForWriting(tried);
      writeDataFile(recoverable);
      return tried;
    } catch (const pc::Failure& failure) {
      pc::closeFiles();
      if (failure.number == pc::err::fileAlreadyExists && name.empty()) continue;
      errorNumber = failure.number;
      return {};
    }
  }
  errorNumber = pc::err::fileAlreadyExists;
  return {};
}

std::string saveUnsavedPoints(int& errorNumber) {
  const std::string name = writeRecoveryFile({}, errorNumber);
  if (!name.empty()) dataSet.pointsUnsaved = 0;
  return name;
}
