#include "hosts/common/messages.h"

#include <cstddef>

#ifdef __EMSCRIPTEN__
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#endif

#ifdef AJUSTE_NLS
#include <libintl.h>
#include <sys/stat.h>

#include <clocale>
#include <cstdlib>

#include "platform/loaded_module.h"
#endif

#ifdef AJUSTE_NLS
namespace {

constexpr char domain[] = "ajuste";

// The first of the variables that name the messages' locale, as the C
// library takes them.
const char* messagesLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return nullptr;
}

bool openCatalogue() {
  // Only the messages' category: numbers are read and written the program's
  // way whatever the locale.
  if (!std::setlocale(LC_MESSAGES, "")) {
    // A locale the system has not generated (LANG=es_ES.UTF-8 on a minimal
    // install) still names the language the user reads: gettext takes it
    // from LANGUAGE under a locale that is not "C".
    const char* wanted = messagesLocaleName();
    if (wanted && !std::getenv("LANGUAGE") && std::setlocale(LC_MESSAGES, "C.UTF-8"))
      setenv("LANGUAGE", wanted, 0);
  }
  // The catalogues lie in the folder locale/ beside the executable in a build
  // tree, in the data folder once installed (where /usr/bin/locale is the C
  // library's program, not a folder).
  const std::string folder = pc::executableFolder();
  std::string catalogues = folder + "locale";
  struct stat st;
  if (stat(catalogues.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    catalogues = folder + AJUSTE_LOCALE_FOLDER;
  bindtextdomain(domain, catalogues.c_str());
  // The terminal gets UTF-8 whatever LC_CTYPE says, as the rest of the output.
  bind_textdomain_codeset(domain, "UTF-8");
  return true;
}

}  // namespace

void useUserLanguage() {
  static const bool opened = openCatalogue();
  (void)opened;
}

const char* translated(const char* english) {
  useUserLanguage();
  return dgettext(domain, english);
}
const char* translatedCount(const char* one, const char* many, unsigned long count) {
  useUserLanguage();
  return dngettext(domain, one, many, count);
}
#elif defined(__EMSCRIPTEN__)
// The page has no gettext: it looks the message up in the catalogue of the
// browser's language (tools/po-to-js, hosts/web/library.js), giving a new
// string or none. Each answer is kept, so that it lives as long as the run.
extern "C" char* ajusteTranslation(const char* english, unsigned long count, int counted);

namespace {

const char* lookedUp(const char* english, unsigned long count, bool counted) {
  static std::unordered_map<std::string, std::string> answers;
  std::string key = english;
  if (counted) key += count == 1 ? "\x01one" : "\x01many";
  const auto found = answers.find(key);
  if (found != answers.end()) return found->second.c_str();
  char* translation = ajusteTranslation(english, count, counted);
  std::string& kept = answers[key];
  kept = translation ? translation : english;
  std::free(translation);
  return kept.c_str();
}

}  // namespace

void useUserLanguage() {}
const char* translated(const char* english) { return lookedUp(english, 0, false); }
const char* translatedCount(const char* one, const char* many, unsigned long count) {
  const char* said = lookedUp(one, count, true);
  return said == one || std::strcmp(said, one) == 0 ? (count == 1 ? one : many) : said;
}
#else
void useUserLanguage() {}
const char* translated(const char* english) { return english; }
const char* translatedCount(const char* one, const char* many, unsigned long count) {
  return count == 1 ? one : many;
}
#endif

std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text.find('}', i);
    if (text[i] == '{' && close != std::string_view::npos && close > i + 1 && close - i <= 3) {
      std::size_t index = 0;
      bool digits = true;
      for (std::size_t j = i + 1; j < close; ++j) {
        if (text[j] < '0' || text[j] > '9') digits = false;
        index = index * 10 + static_cast<std::size_t>(text[j] - '0');
      }
      if (digits && index < values.size()) {
        out += values.begin()[index];
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}
