#include "hosts/common/documents_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "hosts/common/state_folder.h"

bool userDocumentsFolder(std::string& folder) {
  folder.clear();
  const std::string home = userHomeFolder();
  if (home.empty()) {
    errno = ENOENT;
    return false;
  }
  // xdg-user-dirs keeps the user's folders, in the user's language, in the
  // configuration folder (a relative XDG_CONFIG_HOME is to be ignored).
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::string configFolder = config && config[0] == '/' ? config : home + "/.config";
  // (stdio: the page, which compiles this file too, carries no iostreams.)
  std::string text;
  if (std::FILE* file = std::fopen((configFolder + "/user-dirs.dirs").c_str(), "rb")) {
    char buffer[4096];
    std::size_t n;
    // A few lines; more than a user-dirs file holds is not read.
    while (text.size() < (1 << 16) && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
      text.append(buffer, n);
    std::fclose(file);
  }
  std::string documents = userDirsDocuments(text, home);
  if (documents.empty()) documents = home + "/Documentos";
  folder = documents + "/ajuste";
  return makeFolders(folder, 0777);
}
