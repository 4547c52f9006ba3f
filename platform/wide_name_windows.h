// File names on Windows: the program's are UTF-8, the system's wide-character
// calls take UTF-16, so that every name reaches the disk as it was typed
// (ñ, ó, á), whatever the machine's code page.
#pragma once
#include <string>

namespace pc {

// The UTF-16 form of a UTF-8 name, '/' turned into '\'; false, with errno
// EILSEQ, when `name` is no UTF-8.
bool wideName(const std::string& name, std::wstring& wide);

// The UTF-8 form of a UTF-16 name, '\' turned into '/'.
std::string utf8Name(const std::wstring& wide);

// errno for the failure GetLastError() reports, as the POSIX call of the same
// sense would set it.
int errnoForLastError();

}  // namespace pc
