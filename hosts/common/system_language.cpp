#include "hosts/common/system_language.h"

// A POSIX system names its language in LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, which the messages read themselves.
std::string systemLanguage() { return {}; }
