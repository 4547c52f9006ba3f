// Shared modules of the program's own, loaded by their path at run time, and
// the folder of the running executable they are looked for from. Each system
// has its own file for these (loaded_module.cpp, loaded_module_windows.cpp).
#pragma once
#include <string>

namespace pc {

// The module at `path`, loaded with what it needs; nullptr when it cannot be.
void* openModule(const std::string& path);
// The address of the function `name` the module exports; nullptr if none,
// and for a name the module gives to data (calling it would run its bytes).
void* moduleFunction(void* module, const char* name);
void closeModule(void* module);

// The folder of the running executable with its final '/' (on every system);
// empty when unknown.
std::string executableFolder();

// A file (or anything) has that path.
bool pathExists(const std::string& path);

// The SHA-256 of the file's bytes as 64 lower-case hexadecimal digits; empty
// when it cannot be read whole.
std::string fileDigest(const std::string& path);

}  // namespace pc
