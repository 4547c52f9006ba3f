#include "hosts/common/messages.h"

#include <cstddef>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#endif

#ifdef AJUSTE_BUILTIN_CATALOGUES
#include <cstdlib>
#include <cstring>

#include "hosts/common/system_language.h"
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
#elif defined(AJUSTE_BUILTIN_CATALOGUES)
// A system without gettext (Windows) has the catalogues compiled in
// (tools/po-to-cpp), and the language is chosen as gettext chooses it, from
// LANGUAGE, LC_ALL, LC_MESSAGES or LANG, and where none is set from the
// system's own (systemLanguage).
namespace {

struct BuiltinMessage {
  const char* english;
  const char* one;   // the translation; of a count's message, its singular
  const char* many;  // a count's plural, else nullptr
};
struct BuiltinCatalogue {
  const char* language;
  const BuiltinMessage* messages;
  std::size_t count;
};
#include "builtin_catalogues.inc"

// The catalogue of the first language of a list ("es_ES.UTF-8", "es:en",
// "C") that has one; nullptr for English, "C" or "POSIX".
const BuiltinCatalogue* catalogueFor(std::string_view wanted) {
  while (!wanted.empty()) {
    const std::size_t colon = wanted.find(':');
    std::string_view name = wanted.substr(0, colon);
    wanted = colon == std::string_view::npos ? std::string_view() : wanted.substr(colon + 1);
    if (name == "C" || name.rfind("C.", 0) == 0 || name == "POSIX") return nullptr;
    for (const BuiltinCatalogue& catalogue : builtinCatalogues) {
      const std::string_view language = catalogue.language;
      if (name.rfind(language, 0) == 0 &&
          (name.size() == language.size() || std::strchr("_.@", name[language.size()])))
        return &catalogue;
    }
  }
  return nullptr;
}

const BuiltinCatalogue* chosenCatalogue() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // LANGUAGE is a list of preferences; the others name the locale, which
    // decides even where it has no catalogue.
    if (value && *value) {
      const BuiltinCatalogue* found = catalogueFor(value);
      if (found || std::strcmp(variable, "LANGUAGE") != 0) return found;
    }
  }
  return catalogueFor(systemLanguage());
}

const BuiltinMessage* lookedUp(const char* english) {
  static const BuiltinCatalogue* catalogue = chosenCatalogue();
  if (!catalogue) return nullptr;
  const BuiltinMessage* first = catalogue->messages;
  const BuiltinMessage* last = first + catalogue->count;
  while (first < last) {
    const BuiltinMessage* middle = first + (last - first) / 2;
    const int order = std::strcmp(middle->english, english);
    if (order == 0) return middle;
    if (order < 0)
      first = middle + 1;
    else
      last = middle;
  }
  return nullptr;
}

}  // namespace

void useUserLanguage() {}
const char* translated(const char* english) {
  const BuiltinMessage* found = lookedUp(english);
  return found ? found->one : english;
}
const char* translatedCount(const char* one, const char* many, unsigned long count) {
  const BuiltinMessage* found = lookedUp(one);
  if (!found || !found->many) return count == 1 ? one : many;
  return count == 1 ? found->one : found->many;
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

namespace {

struct SpanishMessage {
  const char* english;
  const char* spanish;
};

// tools/spanish-messages
constexpr SpanishMessage spanishMessages[] = {
#include "spanish_messages.inc"
};

}  // namespace

const char* inSpanish(const char* english) {
  for (const SpanishMessage* m = spanishMessages; m->english; ++m)
    if (std::strcmp(m->english, english) == 0) return m->spanish;
  return english;
}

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
