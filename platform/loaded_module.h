// Shared modules of the program's own, loaded by their path at run time, and
// the folder of the running executable they are looked for from. Each system
// has its own file for these (loaded_module.cpp, loaded_module_windows.cpp).
#pragma once
#include <string>

namespace pc {

// The module at `path`, loaded with what it needs; nullptr when it cannot be.
void* openModule(const std::string& path);
// The address of the function `name` the module exports; nullptr if none.
void* moduleFunction(void* module, const char* name);
void closeModule(void* module);

// The folder of the running executable with its final '/' (on every system);
// empty when unknown.
std::string executableFolder();

// A file (or anything) has that path.
bool pathExists(const std::string& path);

}  // namespace pc
