#include <windows.h>

#include "hosts/common/system_language.h"

// The language of the user's Windows display ("es_ES"), as Settings sets it.
std::string systemLanguage() {
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  char language[16] = "", country[16] = "";
  if (!GetLocaleInfoA(locale, LOCALE_SISO639LANGNAME, language, sizeof language)) return {};
  std::string name = language;
  if (GetLocaleInfoA(locale, LOCALE_SISO3166CTRYNAME, country, sizeof country) && *country)
    name += std::string("_") + country;
  return name;
}
