#include "platform/print_backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

#ifndef AJUSTE_PRINT_MODULE_FOLDER
// Where an installed module lies, seen from the folder of the executables.
#define AJUSTE_PRINT_MODULE_FOLDER "../lib/ajuste"
#endif

namespace pc {
namespace {

constexpr char moduleName[] = "ajuste-print.so";

const PrintBackend* installed = nullptr;

// The folder of the running executable, with its final '/'; empty when unknown.
std::string executableFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

}  // namespace

void installPrintBackend(const PrintBackend* backend) { installed = backend; }

const PrintBackend* loadPrintModule(const std::string& hostPath) {
  // Only a path with a folder: dlopen would search the library path for a bare
  // name, and what is loaded must not depend on the environment.
  if (hostPath.find('/') == std::string::npos) return nullptr;
  void* module = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return nullptr;
  const auto entry = reinterpret_cast<PrintBackendEntry>(dlsym(module, printBackendEntry));
  const PrintBackend* backend = entry ? entry() : nullptr;
  if (!backend || backend->version != printBackendVersion || !backend->documentSuffix ||
      !backend->textDocument || !backend->pictureDocument) {
    dlclose(module);
    return nullptr;
  }
  // The module stays loaded for the rest of the run: its table lives in it.
  return backend;
}

const PrintBackend* printBackend() {
  if (installed) return installed;
  const std::string folder = executableFolder();
  if (folder.empty()) return nullptr;
  // Beside the executable in a build tree, in the library folder once installed.
  for (const std::string& path :
       {folder + moduleName, folder + AJUSTE_PRINT_MODULE_FOLDER + "/" + moduleName}) {
    if (access(path.c_str(), F_OK) != 0) continue;
    if ((installed = loadPrintModule(path))) return installed;
  }
  return nullptr;
}

}  // namespace pc
