// The hosts' and the batch tool's own messages in the user's language: what
// they say on the terminal and their --help texts, written in English and
// translated by GNU gettext from the catalogues of po/ (the program's own
// dialogue is Spanish and is not translated).
//
//   std::cerr << _("the window cannot be opened") << "\n";
//   constexpr const char* usageText = N_("usage: ...");  // marked, translated where used:
//   std::cout << _(usageText);
//   fillIn(_("{0}: the report cannot be printed: {1}"), {name, why})
//
// The language is the locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a build
// without gettext speaks English.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Takes the user's language from the locale. A host calls it first thing, so
// that the C library's texts (strerror) are in the same language from the
// start; the first translation calls it too.
void useUserLanguage();

// The translation of an English message, or the message itself.
const char* translated(const char* english);

// The translation of a message that tells a count, in the form for `count`
// (English: `one` for 1, else `many`).
const char* translatedCount(const char* one, const char* many, unsigned long count);

// The Spanish of an English message, from po/es.po whatever the user's
// language and in every build: what a host shows beside the program's screen
// (a notice in the window's title, the page's panel) and the report's page
// speak the program's Spanish. Only the messages of the sources that
// cmake/messages.cmake names are there; any other stays English (a test sees
// to the ones used).
const char* inSpanish(const char* english);

// TEXT with {0}, {1}, ... replaced by the values in their order, so that a
// translation may place them where its language wants them.
std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values);

// The markers that tools/update-po looks for: _ translates, N_ only marks a
// text that is translated later, where it is used, P_ translates a count's
// message: fillIn(P_("{0} value", "{0} values", n), {std::to_string(n)}).
#define _(english) translated(english)
#define N_(english) english
#define P_(one, many, count) translatedCount(one, many, count)
