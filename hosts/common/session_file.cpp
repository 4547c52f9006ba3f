#include "hosts/common/session_file.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "files/data_file.h"
#include "files/recovery.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/kept_data.h"
#include "hosts/common/messages.h"
#include "hosts/common/run_lock.h"
#include "hosts/common/state_folder.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folder.h"
#include "platform/process.h"
#include "table/data_set.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char sessionPrefix[] = "sesion-";
constexpr char sessionEnding[] = ".dmn";
constexpr char lockEnding[] = ".lock";

std::string stateFolder;  // empty while no session is kept
std::string sessionName;  // this run's session file, in the state folder
std::string lockPath;     // its lock file, as a host path
RunLock lock = noRunLock;
bool written = false;  // the session file holds the points not yet saved
KeptData tried;        // what was last written, or tried: a failure waits for a change
Clock::time_point lastWritten;

bool isSessionFile(const std::string& name) {
  return name.starts_with(sessionPrefix) && name.ends_with(sessionEnding);
}

std::string lockName(const std::string& session) {
  return session.substr(0, session.size() - std::strlen(sessionEnding)) + lockEnding;
}

// A name of the state folder as a host path.
std::string inState(const std::string& name) {
  std::string path;
  pc::inFolder(stateFolder, [&] { path = pc::pathInFolder(name); });
  return path;
}

void removeInState(const std::string& name) {
  pc::inFolder(stateFolder, [&] { pc::unlinkInFolder(name); });
}

// The points of the session file `name`, whose run has ended, into a new
// recovery file of the program's folder.
void recoverSession(const std::string& name) {
  clearDataSet();
  bool read = false;
  pc::inFolder(stateFolder, [&] {
    try {
      pc::openForReading(name);
      readDataFile(dataSet);
      read = true;
    } catch (const pc::Failure&) {
      pc::closeFiles();  // gone meanwhile (another start took it), or unreadable
    }
  });
  if (!read) return;
  dataSet.pointsUnsaved = 1;
  int error = 0;
  const std::string saved = saveUnsavedPoints(error);
  clearDataSet();
  const std::string session = inState(name);
  if (saved.empty()) {
    const std::string folder = pc::folderPath();
    const std::string why = pc::errorText(error);
    giveNotice(messageNotice(N_("the points of a run that did not end are in {0}; they could not "
                                "be saved in {1} ({2})"),
                             {session, folder, why}));
    return;
  }
  removeInState(name);
  const std::string where = pc::pathInFolder(saved);
  giveNotice(messageNotice(N_("the points of a run that did not end were saved to {0}"), {where}));
}

void recoverEndedSessions() {
  std::vector<std::string> names;
  pc::inFolder(stateFolder, [&] { names = pc::namesInFolder(""); });
  for (const std::string& name : names) {
    if (!isSessionFile(name)) continue;
    const std::string path = inState(lockName(name));
    // The lock is free only once its run has ended; taken now, no other start
    // recovers the same points meanwhile.
    const RunLock ended = takeRunLock(path);
    if (ended == noRunLock) continue;
    recoverSession(name);
    bool left = false;
    pc::inFolder(stateFolder, [&] {
      struct stat st;
      left = pc::statInFolder(name, st) == 0;
    });
    releaseRunLock(ended, path, !left);
  }
}

}  // namespace

void beginSession() {
  std::string folder;
  if (!userStateFolder(folder)) return;
  stateFolder = folder;
  recoverEndedSessions();
  const std::string base = sessionPrefix + std::to_string(pc::processId()) + "-" +
                           std::to_string(static_cast<long long>(std::time(nullptr)));
  sessionName = base + sessionEnding;
  lockPath = inState(base + lockEnding);
  lock = takeRunLock(lockPath);
  if (lock == noRunLock) stateFolder.clear();
}

void keepSession() {
  if (stateFolder.empty() || pc::fileIsOpen()) return;
  if (!isSet(dataSet.pointsUnsaved)) {
    if (written) removeInState(sessionName);
    written = false;
    tried = KeptData{};
    return;
  }
  const Clock::time_point now = Clock::now();
  if (now - lastWritten < sessionInterval) return;
  const KeptData current = keptDataNow();
  if (current == tried) return;
  tried = current;
  lastWritten = now;
  int error = 0;
  std::string name;
  pc::inFolder(stateFolder, [&] { name = writeRecoveryFile(sessionName, error); });
  if (name.empty()) return;
  written = true;
}

void endSession(bool stopped) {
  if (stateFolder.empty()) return;
  const bool unsaved = stopped && isSet(dataSet.pointsUnsaved);
  if (unsaved) {
    // The last points, whatever their age, for the next start.
    lastWritten = {};
    tried = KeptData{};
    keepSession();
  } else if (written) {
    removeInState(sessionName);
  }
  releaseRunLock(lock, lockPath, !unsaved);
  lock = noRunLock;
  stateFolder.clear();
}
