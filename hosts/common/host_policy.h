// What every host does alike beside running the program, so that the window,
// the headless runner and the page behave the same: a paste is cut where no
// screen could use more, and said; a print job is told where it went. Notices
// go to the host's showNotice (platform/host.h).
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/host.h"

// Hands `notice` to the host in force (Host::showNotice).
void giveNotice(const pc::Notice& notice);

// The notice of one English message of po/ with {0}, {1}... filled in: shown
// in its Spanish (inSpanish), logged in the user's language.
pc::Notice messageNotice(const char* message, std::initializer_list<std::string_view> values,
                         bool mustBeRead = false);

// The keys that pasting the UTF-8 `text` types (pc::pasteKeys), cut at
// pc::pastedKeysLimit; `all` is how many the whole text would type.
std::string pastedKeys(std::string_view utf8Text, std::size_t& all);
// What a cut paste says: the keys typed of all the text's.
pc::Notice pasteCutNotice(std::size_t typed, std::size_t all);

// Pastes clipboard text: types its keys, cut as above, and gives the notice
// of a cut.
void typePaste(std::string_view utf8Text);
// The clipboard offered text that could not be read: nothing is typed, and
// the person is told.
void pasteUnreadable();

// Tells where the print job written since the last call went (its document,
// and whether the print queue took it), or that the print module could not be
// loaded since; nothing when neither happened. A host calls it each time the
// program asks for input and once the run is over.
void printNotice();
// How that notice names the document: by its whole path (a folder on the
// person's disk), or by its name alone, as the folder lists it (the page's,
// whose path is the page's own).
enum class DocumentNaming { path, nameInFolder };
void nameDocumentsBy(DocumentNaming naming);

// What an unusable print module says: its path, what is wrong with it, and
// that reinstalling mends it (the program finds only its printer not ready).
pc::Notice printModuleNotice(const pc::PrintModuleProblem& problem);
