#include "hosts/common/state_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

bool makeFolders(const std::string& path, unsigned mode) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at != path.size() && path[at] != '/') continue;
    const std::string part = path.substr(0, at);
    if (mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if (!S_ISDIR(st.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

std::string userHomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

bool userStateFolder(std::string& folder) {
  folder.clear();
  // A relative XDG_STATE_HOME is to be ignored, as the base directory rules say.
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base = state && state[0] == '/' ? state : "";
  if (base.empty()) {
    const std::string home = userHomeFolder();
    if (home.empty()) {
      errno = ENOENT;
      return false;
    }
    base = home + "/.local/state";
  }
  folder = base + "/ajuste";
  // Only the owner may enter new ones: what is kept there is the user's own.
  return makeFolders(folder, 0700);
}
