#include "platform/print_backend.h"

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/loaded_module.h"
#include "platform/module_file.h"

#ifndef AJUSTE_PRINT_MODULE_FOLDER
// Where an installed module lies, seen from the folder of the executables;
// empty where it is installed beside them (Windows).
#define AJUSTE_PRINT_MODULE_FOLDER "../lib/ajuste"
#endif
// The module's file name, as the build names it.
#ifndef AJUSTE_PRINT_MODULE_NAME
#define AJUSTE_PRINT_MODULE_NAME "ajuste-print.so"
#endif

// The SHA-256 of the module as the build made it (cmake/module-digest.cmake),
// in `printModuleDigest`; a build that loads no module (the page) has none.
#ifdef AJUSTE_PRINT_MODULE_DIGEST
#include "print_module_digest.h"
#else
namespace pc {
constexpr char printModuleDigest[] = "";
}
#endif

namespace pc {
namespace {

constexpr char moduleName[] = AJUSTE_PRINT_MODULE_NAME;
constexpr char moduleFolder[] = AJUSTE_PRINT_MODULE_FOLDER;

const PrintBackend* installed = nullptr;
PrintModuleProblem problem;
unsigned long failedLoads = 0;

const PrintBackend* failWith(ModuleFile what, const std::string& path) {
  problem = {what, path};
  ++failedLoads;
  return nullptr;
}

}  // namespace

void installPrintBackend(const PrintBackend* backend) { installed = backend; }

const PrintBackend* loadPrintModule(const std::string& hostPath) {
  // Only a path with a folder: the system's loader would search its library
  // path for a bare name, and what is loaded must not depend on the
  // environment.
  if (hostPath.find('/') == std::string::npos) return nullptr;
  void* module = openModule(hostPath);
  if (!module) return nullptr;
  const auto entry = reinterpret_cast<PrintBackendEntry>(moduleFunction(module, printBackendEntry));
  const PrintBackend* backend = entry ? entry() : nullptr;
  if (!backend || backend->version != printBackendVersion || !backend->documentSuffix ||
      !backend->textDocument || !backend->pictureDocument) {
    closeModule(module);
    return nullptr;
  }
  // The module stays loaded for the rest of the run: its table lives in it.
  return backend;
}

const PrintBackend* printBackend() {
  if (installed) return installed;
  const std::string folder = executableFolder();
  if (folder.empty()) return failWith(ModuleFile::missing, moduleName);
  // Beside the executable in a build tree, in the library folder once
  // installed; where the installed programs keep it beside them, only there,
  // and a missing module is told where it belongs. What is wrong with the
  // first file found is what is told.
  std::vector<std::string> paths{folder + moduleName};
  if (moduleFolder[0]) paths.push_back(folder + moduleFolder + "/" + moduleName);
  PrintModuleProblem first{ModuleFile::missing, paths.back()};
  bool found = false;
  for (const std::string& path : paths) {
    if (!pathExists(path)) continue;
    // The file is looked at first: a module cut short would be mapped as if
    // whole and kill the process at the first page past its end.
    ModuleFile file = checkModuleFile(path);
    // Only the module that was built is handed to the loader: a file whose
    // headers are whole may still hold anything after them (zeros where an
    // interrupted copy stopped, a flipped byte), which would run at the first
    // print job.
    if (file == ModuleFile::usable && fileDigest(path) != printModuleDigest)
      file = ModuleFile::altered;
    if (file == ModuleFile::usable && (installed = loadPrintModule(path))) return installed;
    if (file == ModuleFile::usable) file = ModuleFile::foreign;
    if (!found) first = {file, path};
    found = true;
  }
  return failWith(first.what, first.path);
}

PrintModuleProblem printModuleProblem() { return problem; }

unsigned long failedPrintModuleLoads() { return failedLoads; }

}  // namespace pc
