#include "hosts/common/host_policy.h"

#include <cstdio>

#include "platform/paste.h"

namespace {

const char* noticeSource = "ajuste";
unsigned long toldDocuments = 0;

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
          "pasted text cut to its first " + std::to_string(typed) + " of " + std::to_string(all) +
              " characters"};
}

void typePaste(std::string_view utf8Text) {
  std::size_t all = 0;
  const std::string keys = pastedKeys(utf8Text, all);
  for (char c : keys) pc::pressCharacter(static_cast<std::uint8_t>(c));
  if (keys.size() < all) giveNotice(pasteCutNotice(keys.size(), all));
}

void pasteUnreadable() {
  giveNotice({"no se pudo leer el portapapeles",
              "nothing pasted: the clipboard's text could not be read"});
}

void printNotice() {
  if (pc::printedDocuments() == toldDocuments) return;
  toldDocuments = pc::printedDocuments();
  const std::string where = pc::lastPrintedDocument();
  const bool queued = pc::lastDocumentQueued();
  giveNotice({"impreso en " + where + (queued ? " y enviado a la impresora" : ""),
              "printed to " + where + (queued ? " and sent to the default print queue" : "")});
}
