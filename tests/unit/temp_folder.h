// A test's own folder: made under /tmp and made the current folder and the
// program's folder when the test starts; when it ends, the folder it came from
// is both again and this one is removed with everything in it.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/folder.h"
#include "platform/host.h"

// Makes `path` the current folder and the program's folder, as a test that
// reads and writes the program's files by their names wants.
inline bool enterFolder(const std::string& path) {
  return chdir(path.c_str()) == 0 && pc::useFolder(".");
}

class TempFolder {
 public:
  explicit TempFolder(const std::string& name) : home_(std::filesystem::current_path()) {
    std::string pattern = "/tmp/ajuste-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
    if (!enterFolder(path_)) throw std::runtime_error("no temporary folder");
  }
  ~TempFolder() {
    std::error_code ignored;
    enterFolder(home_.string());
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::filesystem::path home_;
  std::string path_;
};
