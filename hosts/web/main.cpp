// ajuste in a web page: the program compiled to WebAssembly. The page
// (page.js) shows the 640 x 350 picture on a canvas at 4:3 with sharp pixels
// and hands keys, mouse moves and pastes to the functions exported below; the
// program's polling flow yields to the browser whenever it waits for input.
//
//   (no arguments)              the program in the page, its folder the current one
//   --step SCRIPT --dir DIR     a recorded session for tests: the events of a
//                               headless script, one each time the program asks
//                               for input, snapshots handed to the page
//
// Host checklist (platform/host.h):
//   [x] folder     useFolder(--dir): the page's folder in IndexedDB
//   [x] host       PageHost or StepHost: inputWanted, present, showNotice,
//                  beforeExit, has; StepHost: commandRun and printerBytes
//   [x] features   typing, paste, overlay; no close (the tab's own), no documents
//   [x] documents  installPrintBackend(htmlPrintBackend): no shared modules
//   [x] run        runHostedProgram
//   [x] keys, text web_key (key_event.cpp) -> pressNamedKey / pressCharacter
//   [x] pointer    web_pointerMoved -> movePointer
//   [x] paste      web_paste -> typePaste
//   [ ] close      the page's own (the browser closes the tab); the points typed
//                  are kept as they change instead (kept_points.h)
//   [x] picture    present: screenPixels + displayColour onto the canvas (ajustePicture)
//   [x] overlay    present: the arrow and the line cursor drawn over it (ajusteOverlay)
//   [x] documents  ajustePrinted: the browser's print dialog; printNotice
//   [x] notices    showNotice: ajusteNotice, the page's status line
//   [x] the end    the last print offered; step mode: the final snapshot
//   [x] logs       step mode: commands.log and printer.prn in the folder
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/host_policy.h"
#include "hosts/common/hosted_run.h"
#include "hosts/common/line_cursor.h"
#include "hosts/common/pointer_arrow.h"
#include "hosts/common/script.h"
#include "hosts/common/script_player.h"
#include "hosts/web/html_print_backend.h"
#include "hosts/web/kept_points.h"
#include "hosts/web/key_event.h"
#include "hosts/web/page.h"
#include "hosts/web/upload_name.h"
#include "labdata/csv_table.h"
#include "labdata/data_file_check.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/folder.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/line_input.h"
#include "platform/number_text.h"
#include "platform/print_backend.h"
#include "platform/printer.h"
#include "platform/snapshot.h"
#include "table/data_set.h"
#include "version.h"

namespace {

constexpr int frameMs = 16;
// The longest a key poll sleeps when nothing changes: the program keeps no
// clock, so a poll that follows a poll with nothing new in between has nothing
// to do until input comes, and input ends the sleep at once.
constexpr int idleWaitMs = 1000;
constexpr std::size_t pixelCount = static_cast<std::size_t>(pc::screenWidth) * pc::screenHeight;

// RGBA, as a canvas takes it: the picture, and what is drawn over it.
std::vector<std::uint8_t> picture(pixelCount * 4), overlay(pixelCount * 4);
std::uint64_t shownGeneration = ~0ull;
pc::PointerView shownPointer{false, -1, -1};
pc::TextCursor shownCursor{false, 0, 0, true};
bool cursorOn = true;
double lastBlink = 0;
// The line cursor blinks while someone types; after this long without a key
// it stays lit, as the desktop's own text fields do, so that a page left
// waiting at a line input draws nothing.
constexpr double steadyCursorAfterMs = 10000;
double lastKeyAt = 0;

bool cursorBlinking() { return emscripten_get_now() - lastKeyAt < steadyCursorAfterMs; }
// Something reached the program since it last asked for input.
bool delivered = false;
// The screen as the last key poll left it, to tell a poll that changed nothing.
std::uint64_t lastPollGeneration = ~0ull;

// A part of the overlay: columns left to right - 1, rows top to bottom - 1.
struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

Box unite(const Box& a, const Box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

Box onScreen(const Box& box) {
  return {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, pc::screenWidth),
          std::min(box.bottom, pc::screenHeight)};
}

// Where the overlay holds something: the line cursor's bar and the arrow.
Box drawnBar, drawnArrow;

void putPixel(std::vector<std::uint8_t>& rgba, int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= pc::screenWidth || y >= pc::screenHeight) return;
  std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * pc::screenWidth + x) * 4];
  p[0] = (rgb >> 16) & 0xFF;
  p[1] = (rgb >> 8) & 0xFF;
  p[2] = rgb & 0xFF;
  p[3] = 0xFF;
}

void clearBox(const Box& box) {
  const Box b = onScreen(box);
  if (b.empty()) return;
  for (int y = b.top; y < b.bottom; ++y) {
    auto row = overlay.begin() + (static_cast<std::size_t>(y) * pc::screenWidth) * 4;
    std::fill(row + b.left * 4, row + b.right * 4, 0);
  }
}

// Draws the bar and the arrow afresh; returns the part of the overlay that
// changed, so that only it is handed to the page.
Box drawOverlay(const pc::PointerView& pointer, const pc::TextCursor& cursor) {
  Box changed = unite(drawnBar, drawnArrow);
  clearBox(drawnBar);
  clearBox(drawnArrow);
  drawnBar = drawnArrow = Box{};
  if (CursorBar bar; cursorBar(cursor, bar)) {
    const std::uint32_t rgb = pc::displayColour(pc::textForeground());
    for (int y = bar.top; y < bar.bottom; ++y)
      for (int x = bar.left; x < bar.left + 8; ++x) putPixel(overlay, x, y, rgb);
    drawnBar = {bar.left, bar.top, bar.left + 8, bar.bottom};
  }
  if (pointer.shown) {
    int width = 0;
    for (int y = 0; y < pointerArrowRows; ++y) {
      int x = 0;
      for (; pointerArrow[y][x]; ++x)
        if (pointerArrow[y][x] != ' ')
          putPixel(overlay, pointer.x + x, pointer.y + y,
                   pointerArrow[y][x] == 'X' ? 0x000000 : 0xFFFFFF);
      width = std::max(width, x);
    }
    drawnArrow = {pointer.x, pointer.y, pointer.x + width, pointer.y + pointerArrowRows};
  }
  return onScreen(unite(changed, unite(drawnBar, drawnArrow)));
}
// Shows what changed: the picture, the pointer, the blinking line cursor.
void present() {
  const std::uint64_t generation = pc::screenGeneration();
  if (generation != shownGeneration) {
    const std::uint8_t* px = pc::screenPixels();
    const auto palette = pc::displayPalette();
    for (std::size_t i = 0; i < pixelCount; ++i) {
      const std::uint32_t rgb = palette[px[i] & 15];
      picture[i * 4] = (rgb >> 16) & 0xFF;
      picture[i * 4 + 1] = (rgb >> 8) & 0xFF;
      picture[i * 4 + 2] = rgb & 0xFF;
      picture[i * 4 + 3] = 0xFF;
    }
    ajustePicture(picture.data());
    shownGeneration = generation;
  }
  const pc::PointerView pointer = pc::pointerView();
  pc::TextCursor cursor = pc::textCursor();
  const double now = emscripten_get_now();
  if (!cursor.visible || !cursorBlinking()) {
    cursorOn = true;
    lastBlink = now;
  } else if (now - lastBlink >= cursorBlinkMs) {
    cursorOn = !cursorOn;
    lastBlink = now;
  }
  cursor.visible = cursor.visible && cursorOn;
  const bool pointerMoved =
      pointer.shown != shownPointer.shown ||
      (pointer.shown && (pointer.x != shownPointer.x || pointer.y != shownPointer.y));
  const bool cursorMoved =
      cursor.visible != shownCursor.visible ||
      (cursor.visible && (cursor.row != shownCursor.row || cursor.column != shownCursor.column ||
                          cursor.insert != shownCursor.insert));
  if (pointer.shown != shownPointer.shown) ajustePointerDrawn(pointer.shown);
  if (pointerMoved || cursorMoved) {
    const Box changed = drawOverlay(pointer, cursor);
    if (!changed.empty())
      ajusteOverlay(overlay.data(), changed.left, changed.top, changed.right - changed.left,
                    changed.bottom - changed.top);
    shownPointer = pointer;
    shownCursor = cursor;
  }
}

// The documents already handed to the print dialog.
unsigned long offeredDocuments = 0;

// A print job just written goes to the browser's print dialog.
void offerPrints() {
  printNotice();
  if (pc::printedDocuments() == offeredDocuments) return;
  offeredDocuments = pc::printedDocuments();
  ajustePrinted(pc::lastPrintedDocument().c_str());
}

// --- the page: the program waits for the person at the keyboard ---

int msUntilBlink() {
  const double since = emscripten_get_now() - lastBlink;
  return since >= cursorBlinkMs ? 1 : static_cast<int>(cursorBlinkMs - since) + 1;
}

// Keys come in the browser's event handlers, while the program sleeps; they
// reach it when it next asks for input, in its own run, so that what a key does
// at once (the capture's Alt+Shift+F9 writes a picture, and its fsync waits for
// the folder) happens where the program may wait.
std::vector<PcKey> pendingKeys;

void pressPendingKeys() {
  for (const PcKey& key : pendingKeys) {
    switch (key.kind) {
      case PcKey::Kind::named: pc::pressNamedKey(key.named, key.mods); break;
      case PcKey::Kind::character: pc::pressCharacter(key.character, key.mods); break;
      case PcKey::Kind::none: break;
    }
  }
  if (!pendingKeys.empty()) {
    delivered = true;
    lastKeyAt = emscripten_get_now();
  }
  pendingKeys.clear();
}

void pageInputWanted(bool lineInput) {
  pressPendingKeys();
  offerPrints();
  keepTypedPoints();  // a failure is told by the page's folder, which saw it
  present();
  if (lineInput) {
    // Only a key ends the wait; the cursor blinks meanwhile.
    while (!pc::keyWaiting()) {
      ajusteWait(cursorBlinking() ? msUntilBlink() : idleWaitMs, 1);
      pressPendingKeys();
      present();
    }
  } else if (!delivered && !pc::keyWaiting()) {
    const bool settled = pc::screenGeneration() == lastPollGeneration;
    ajusteWait(settled ? idleWaitMs : frameMs, 0);
    pressPendingKeys();
    present();
  }
  lastPollGeneration = pc::screenGeneration();
  delivered = false;
}

// --- step mode: a recorded session, as the headless runner plays it ---

ScriptPlay script;
std::string stepDir;

// The session's record files (stdio: the page carries no iostreams).
void writeFile(const std::string& path, std::string_view bytes, const char* mode) {
  if (std::FILE* f = std::fopen(path.c_str(), mode)) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

void snap(const std::string& name) {
  present();
  const std::string text = pc::screenText();
  ajusteSnap(name.c_str(), text.c_str());
  writeFile(stepDir + "/" + name + ".txt", text, "wb");
}

void stepInputWanted(bool lineInput) {
  offerPrints();
  playScriptInput(script, lineInput, snap);
}

void stepCommandRun(std::string_view line) {
  writeFile(stepDir + "/commands.log", pc::cp437ToUtf8(line) + '\n', "ab");
}

void stepPrinterBytes(std::string_view bytes) { writeFile(stepDir + "/printer.prn", bytes, "ab"); }

bool loadScript(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  std::string text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, f)) > 0;) text.append(block, got);
  std::fclose(f);
  std::string error;
  if (!parseScript(text, script.events, error)) {
    std::fprintf(stderr, "ajuste: %s\n", error.c_str());
    return false;
  }
  return true;
}

// What the page and its step mode do alike.
class WebHost : public pc::Host {
 public:
  void present() override { ::present(); }
  void showNotice(const pc::Notice& notice) override {
    ajusteNotice(notice.shown.c_str(), notice.logged.c_str());
  }
  bool has(pc::HostFeature feature) const override {
    return feature == pc::HostFeature::typing || feature == pc::HostFeature::paste ||
           feature == pc::HostFeature::overlay;
  }
  // The last job, completed as the run ended, is offered too.
  void beforeExit(bool) override { offerPrints(); }
};

class PageHost final : public WebHost {
 public:
  void inputWanted(bool lineInput) override { pageInputWanted(lineInput); }
};

class StepHost final : public WebHost {
 public:
  void inputWanted(bool lineInput) override { stepInputWanted(lineInput); }
  void beforeExit(bool ended) override {
    WebHost::beforeExit(ended);
    if (ended) snap("final");
  }
  void commandRun(std::string_view line) override { stepCommandRun(line); }
  void printerBytes(std::string_view bytes) override { stepPrinterBytes(bytes); }
};

PageHost pageHost;
StepHost stepHost;

}  // namespace

namespace {

// web_dataSetText's: three titles of at most 255 characters and 100 lines of
// four singles fit with room to spare.
char dataSetText[8192];
int dataSetTextSize = 0;

}  // namespace

// --- called by the page ---
extern "C" {

// A key pressed: true when it went to the program (the page then keeps the
// browser from acting on it too).
EMSCRIPTEN_KEEPALIVE int web_keyDown(const char* key, const char* code, int flags) {
  BrowserKey k;
  k.key = key;
  k.code = code;
  k.shift = flags & 1;
  k.ctrl = flags & 2;
  k.alt = flags & 4;
  k.altGraph = flags & 8;
  k.meta = flags & 16;
  const PcKey pcKey = pcKeyFor(k);
  if (pcKey.kind == PcKey::Kind::none) return 0;
  pendingKeys.push_back(pcKey);
  return 1;
}

// The mouse moved to screen pixel (x, y); the driver's ranges confine it.
EMSCRIPTEN_KEEPALIVE void web_pointerMoved(int x, int y) {
  pc::movePointer(x, y);
  delivered = true;
}

// Clipboard text pasted: typed, and cut, as every host does it.
EMSCRIPTEN_KEEPALIVE void web_paste(const char* utf8) {
  std::size_t all = 0;
  const std::string keys = pastedKeys(utf8, all);
  for (char c : keys) {
    PcKey key;
    key.kind = PcKey::Kind::character;
    key.character = static_cast<std::uint8_t>(c);
    pendingKeys.push_back(key);
  }
  if (keys.size() < all) giveNotice(pasteCutNotice(keys.size(), all));
}

// Text from a touch screen's keyboard: each character typed as its key.
EMSCRIPTEN_KEEPALIVE void web_typeText(const char* utf8) {
  const std::string_view text(utf8);
  for (std::size_t pos = 0; pos < text.size();) {
    const int code = pc::unicodeToCp437(pc::decodeUtf8(text, pos));
    if (code < 32 || code == 127) continue;
    PcKey key;
    key.kind = PcKey::Kind::character;
    key.character = static_cast<std::uint8_t>(code);
    pendingKeys.push_back(key);
  }
}

// Whether points were typed or corrected since the last save or load: the
// page then asks before it is left.
EMSCRIPTEN_KEEPALIVE int web_pointsUnsaved() { return isSet(dataSet.pointsUnsaved); }

// The program's data set as it stands, for the report of the points on the
// screen (informe.js): N, the three titles (CP437) and a line of X eX Y eY
// each, every stored single with the digits that read back the same.
EMSCRIPTEN_KEEPALIVE const char* web_dataSetText() {
  // Written with snprintf alone, which the page has anyway: a few bytes of
  // the download, not those of string building.
  const int N = std::clamp(static_cast<int>(dataSet.N), 0, pointCapacity);
  int used = std::snprintf(dataSetText, sizeof dataSetText, "%d\n%s\n%s\n%s\n", N,
                           dataSet.ordinateTitle.c_str(), dataSet.abscissaTitle.c_str(),
                           dataSet.graphTitle.c_str());
  for (int i = 1; i <= N && used >= 0 && used < static_cast<int>(sizeof dataSetText); ++i)
    used += std::snprintf(dataSetText + used, sizeof dataSetText - static_cast<std::size_t>(used),
                          "%.9g %.9g %.9g %.9g\n", dataSet.X[i], dataSet.eX[i], dataSet.Y[i],
                          dataSet.eY[i]);
  dataSetTextSize = std::clamp(used, 0, static_cast<int>(sizeof dataSetText) - 1);
  return dataSetText;
}

// The size of the text the last web_dataSetText() made.
EMSCRIPTEN_KEEPALIVE int web_dataSetTextSize() { return dataSetTextSize; }

// The name an uploaded file takes in the folder (upload_name.h), UTF-8.
EMSCRIPTEN_KEEPALIVE const char* web_dataFileNameFor(const char* utf8Stem) {
  static std::string name;
  name = dataFileNameFor(utf8Stem);
  return name.c_str();
}

// The most bytes an uploaded table (`table`) or data file may hold: what the
// importer reads at most, and what the data file check looks at, which is
// more than the largest data file holds.
EMSCRIPTEN_KEEPALIVE unsigned web_uploadLimit(int table) {
  return static_cast<unsigned>(table ? csvByteLimit : dataFileCheckBytes);
}

// The fitted line for the graph's text alternative: m, n and the graph's
// title, one a line (UTF-8), as the program writes numbers.
EMSCRIPTEN_KEEPALIVE const char* web_graphLine() {
  static std::string text;
  text = pc::numberString(dataSet.m) + '\n' + pc::numberString(dataSet.n) + '\n' +
         pc::cp437ToUtf8(dataSet.graphTitle);
  return text.c_str();
}

// The program's version, as its other hosts tell it.
EMSCRIPTEN_KEEPALIVE const char* web_version() { return ajusteVersion; }

// What the screen shows now, as the text dump has it (UTF-8).
EMSCRIPTEN_KEEPALIVE const char* web_screenText() {
  static std::string text;
  text = pc::screenText();
  return text.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
  // Files the program writes get the usual permissions, not the runtime's 0777 mask.
  umask(022);
  const char* scriptPath = nullptr;
  const char* dir = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--step") scriptPath = argv[i + 1];
    if (a == "--dir") dir = argv[i + 1];
  }
  if (scriptPath) {
    stepDir = dir ? dir : ".";
    if (!loadScript(scriptPath) || !pc::useFolder(stepDir)) {
      ajusteEnded(2);
      return 2;
    }
  } else {
    if (!pc::useFolder(dir ? dir : ".")) return 2;
  }
  // Print jobs become HTML documents for the browser's print dialog; the page
  // has no print queue of the machine's.
  pc::installPrintBackend(&htmlPrintBackend);
  pc::setPrintQueueUse(false);
  // The panel lists a print job's document by its name in the folder.
  nameDocumentsBy(DocumentNaming::nameInFolder);
  const int status = scriptPath ? runHostedProgram(stepHost) : runHostedProgram(pageHost);
  ajusteEnded(status);
  return status;
}
