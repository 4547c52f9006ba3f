#include "platform/loaded_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace pc {

void* openModule(const std::string& path) { return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* moduleFunction(void* module, const char* name) { return dlsym(module, name); }

void closeModule(void* module) { dlclose(module); }

// The one place the executable's own path is asked for. Each system says it
// its own way (Windows in loaded_module_windows.cpp, the page has no folder);
// a port to another adds its way here.
std::string executableFolder() {
#ifndef __linux__
#error "executableFolder: say how this system names the running executable"
#endif
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

bool pathExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace pc
