// The page has no shared modules to load: its print backend is built in and
// installed before the program starts (main.cpp), so nothing ever looks for
// one. Without the system's loader the page carries none of its code, and no
// wait for a module being fetched can fall in the middle of a print.
#include "platform/loaded_module.h"

namespace pc {

void* openModule(const std::string&) { return nullptr; }

void* moduleFunction(void*, const char*) { return nullptr; }

void closeModule(void*) {}

std::string executableFolder() { return {}; }

bool pathExists(const std::string&) { return false; }

std::string fileDigest(const std::string&) { return {}; }

}  // namespace pc
