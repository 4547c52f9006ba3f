/*
 * Turns pastes and print results into notices for the host in force. A paste is converted to keys,
 * cut at the limit and pressed key by key, and the notice of a cut follows the keys. Print results
 * are polled: printNotice compares the platform's running counts with the last ones told, kept
 * here for the whole process, so a repeated call with nothing new says nothing.
 */
#include "hosts/common/host_policy.h"

#include "hosts/common/messages.h"
#include "platform/paste.h"

namespace {

unsigned long toldDocuments = 0;
DocumentNaming documentNaming = DocumentNaming::path;
unsigned long toldModuleFailures = 0;

}  // namespace

void giveNotice(const pc::Notice& notice) { pc::host().showNotice(notice); }

std::string pastedKeys(std::string_view utf8Text, std::size_t& all) {
  std::string keys = pc::pasteKeys(utf8Text);
  all = keys.size();
  // `all` is taken before this cut, so a caller recognises a cut by a returned size below `all`.
  if (keys.size() > pc::pastedKeysLimit) keys.resize(pc::pastedKeysLimit);
  return keys;
}

pc::Notice messageNotice(const char* message, std::initializer_list<std::string_view> values,
                         bool mustBeRead) {
  return {fillIn(inSpanish(message), values), fillIn(_(message), values), mustBeRead};
}

pc::Notice pasteCutNotice(std::size_t typed, std::size_t all) {
  return messageNotice(N_("pasted text cut to its first {0} of {1} characters"),
                       {std::to_string(typed), std::to_string(all)});
}

void typePaste(std::string_view utf8Text) {
  std::size_t all = 0;
  const std::string keys = pastedKeys(utf8Text, all);
  // Plain char may be signed; the cast keeps a key such as 0xA4 at 164 instead of a negative
  // number.
  for (char c : keys) pc::pressCharacter(static_cast<std::uint8_t>(c));
  if (keys.size() < all) giveNotice(pasteCutNotice(keys.size(), all));
}

void pasteUnreadable() {
  giveNotice(messageNotice(N_("nothing pasted: the clipboard's text could not be read"), {}));
}

pc::Notice printModuleNotice(const pc::PrintModuleProblem& problem) {
  const char* what = nullptr;
  switch (problem.what) {
    case pc::ModuleFile::missing: what = N_("the print module {0} is missing"); break;
    case pc::ModuleFile::empty: what = N_("the print module {0} is empty"); break;
    case pc::ModuleFile::damaged: what = N_("the print module {0} is damaged (cut short)"); break;
    case pc::ModuleFile::unchecked:
      what = N_("the print module {0} cannot be checked on this system");
      break;
    case pc::ModuleFile::altered:
      what = N_("the print module {0} is not the one installed (its contents differ)");
      break;
    case pc::ModuleFile::usable:
    case pc::ModuleFile::foreign:
      what = N_("{0} is not a print module of this version of ajuste");
      break;
  }
  const char* nothing = N_("nothing can be printed: {0}; reinstall ajuste");
  // The path goes into the inner text, which then becomes {0} of the outer one, once per language.
  // fillIn does not rescan what it inserts, so braces in a path stay as they are.
  return {fillIn(inSpanish(nothing), {fillIn(inSpanish(what), {problem.path})}),
          fillIn(_(nothing), {fillIn(_(what), {problem.path})})};
}

void nameDocumentsBy(DocumentNaming naming) { documentNaming = naming; }

void printNotice() {
  if (pc::failedPrintModuleLoads() != toldModuleFailures) {
    toldModuleFailures = pc::failedPrintModuleLoads();
    giveNotice(printModuleNotice(pc::printModuleProblem()));
  }
  // Several documents since the last call give a single notice, naming the last of them.
  if (pc::printedDocuments() == toldDocuments) return;
  toldDocuments = pc::printedDocuments();
  std::string where = pc::lastPrintedDocument();
  // In "/tmp/a.pdf" the last separator is at 4, so five characters go and "a.pdf" stays; with no
  // separator, npos + 1 wraps to 0 and nothing is erased.
  if (documentNaming == DocumentNaming::nameInFolder) where.erase(0, where.find_last_of("/\\") + 1);
  const bool queued = pc::lastDocumentQueued();
  giveNotice(messageNotice(
      queued ? N_("printed to {0} and sent to the default print queue") : N_("printed to {0}"),
      {where}));
}
