/*
 * Makes one folder level and reports failure through errno; an empty LOCALAPPDATA counts as unset
 * and leaves folder empty.
 */
#include <direct.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "hosts/common/state_folder.h"

// Windows keeps a user's own state under %LOCALAPPDATA%.
bool userStateFolder(std::string& folder) {
  folder.clear();
  const char* base = std::getenv("LOCALAPPDATA");
  if (!base || !*base) {
    errno = ENOENT;
    return false;
  }
  folder = std::string(base) + "\\ajuste";
  if (_mkdir(folder.c_str()) != 0 && errno != EEXIST) return false;
  struct _stat st;
  if (_stat(folder.c_str(), &st) != 0) return false;
  // EEXIST is also given for a plain file of that name, so the kind is checked.
  if (!(st.st_mode & _S_IFDIR)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}
