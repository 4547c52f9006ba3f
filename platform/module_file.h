// Whether a file can be a shared module at all, looked at before the system's
// loader maps it: a module cut short (a download or a copy that stopped) is
// mapped by the loader as if whole, and the first touch of a page past its
// end kills the process (SIGBUS), which no error check could catch. Each
// system has its own file (module_file.cpp: ELF, where the system has <elf.h>;
// module_file_windows.cpp: PE); where the layout cannot be read, no module is
// taken.
#pragma once
#include <string>

namespace pc {

enum class ModuleFile {
  usable,     // whole, as far as its headers tell
  missing,    // no file of that name
  empty,      // no byte in it
  foreign,    // no shared module of this machine
  damaged,    // its headers name parts beyond its end
  unchecked,  // of a layout this build cannot read: refused, never loaded unseen
  altered,    // whole as far as its headers tell, but not the bytes that were built
              // (print_backend.cpp compares their digest)
};

ModuleFile checkModuleFile(const std::string& path);

}  // namespace pc
