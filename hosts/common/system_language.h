// The language the system is set to show, for the hosts' messages where the
// environment names none: "es_ES", "en_US", or empty when the system says it
// only through the locale's variables (POSIX systems).
#pragma once

#include <string>

std::string systemLanguage();
