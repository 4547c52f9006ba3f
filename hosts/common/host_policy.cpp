#include "hosts/common/host_policy.h"

#include <cstdio>

#include "hosts/common/messages.h"
#include "platform/paste.h"

namespace {

const char* noticeSource = "ajuste";
unsigned long toldDocuments = 0;
unsigned long toldModuleFailures = 0;

}  // namespace

void nameHostForNotices(const char* hostName) { noticeSource = hostName; }

void giveNotice(const pc::Notice& notice) {
  if (pc::host().noticeGiven) {
    pc::host().noticeGiven(notice);
    return;
  }
  std::fprintf(stderr, "%s: %s\n", noticeSource, notice.logged.c_str());
}

std::string pastedKeys(std::string_view utf8Text, std::size_t& all) {
  std::string keys = pc::pasteKeys(utf8Text);
  all = keys.size();
  if (keys.size() > pc::pastedKeysLimit) keys.resize(pc::pastedKeysLimit);
  return keys;
}

pc::Notice pasteCutNotice(std::size_t typed, std::size_t all) {
  return {"pegados solo " + std::to_string(typed) + " de " + std::to_string(all) + " caracteres",
          fillIn(_("pasted text cut to its first {0} of {1} characters"),
                 {std::to_string(typed), std::to_string(all)})};
}

void typePaste(std::string_view utf8Text) {
  std::size_t all = 0;
  const std::string keys = pastedKeys(utf8Text, all);
  for (char c : keys) pc::pressCharacter(static_cast<std::uint8_t>(c));
  if (keys.size() < all) giveNotice(pasteCutNotice(keys.size(), all));
}

void pasteUnreadable() {
  giveNotice({"no se pudo leer el portapapeles",
              _("nothing pasted: the clipboard's text could not be read")});
}

pc::Notice printModuleNotice(const pc::PrintModuleProblem& problem) {
  const std::string& path = problem.path;
  std::string shown, logged;
  switch (problem.what) {
    case pc::ModuleFile::missing:
      shown = "falta el módulo de impresión " + path;
      logged = fillIn(_("the print module {0} is missing"), {path});
      break;
    case pc::ModuleFile::empty:
      shown = "el módulo de impresión " + path + " está vacío";
      logged = fillIn(_("the print module {0} is empty"), {path});
      break;
    case pc::ModuleFile::damaged:
      shown = "el módulo de impresión " + path + " está dañado (cortado)";
      logged = fillIn(_("the print module {0} is damaged (cut short)"), {path});
      break;
    case pc::ModuleFile::unchecked:
      shown = "el módulo de impresión " + path + " no se puede comprobar en este sistema";
      logged = fillIn(_("the print module {0} cannot be checked on this system"), {path});
      break;
    case pc::ModuleFile::altered:
      shown = "el módulo de impresión " + path + " no es el que se instaló (está alterado)";
      logged =
          fillIn(_("the print module {0} is not the one installed (its contents differ)"), {path});
      break;
    case pc::ModuleFile::usable:
    case pc::ModuleFile::foreign:
      shown = path + " no es un módulo de impresión de esta versión";
      logged = fillIn(_("{0} is not a print module of this version of ajuste"), {path});
      break;
  }
  return {"no se puede imprimir: " + shown + "; reinstale ajuste",
          fillIn(_("nothing can be printed: {0}; reinstall ajuste"), {logged})};
}

void printNotice() {
  if (pc::failedPrintModuleLoads() != toldModuleFailures) {
    toldModuleFailures = pc::failedPrintModuleLoads();
    giveNotice(printModuleNotice(pc::printModuleProblem()));
  }
  if (pc::printedDocuments() == toldDocuments) return;
  toldDocuments = pc::printedDocuments();
  const std::string where = pc::lastPrintedDocument();
  const bool queued = pc::lastDocumentQueued();
  giveNotice({"impreso en " + where + (queued ? " y enviado a la impresora" : ""),
              queued ? fillIn(_("printed to {0} and sent to the default print queue"), {where})
                     : fillIn(_("printed to {0}"), {where})});
}
