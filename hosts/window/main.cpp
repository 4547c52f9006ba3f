// ajuste: the program in a window. The 640 x 350 screen is shown at the 4:3
// shape of the monitor it was made for, with sharp pixels; keys, text input,
// the mouse and the clipboard reach the platform as a PC would deliver them.
// Closing the window, or SIGTERM and SIGHUP, keep the points not yet saved in
// a recovery file; a crash or SIGKILL leaves them in a session file that the
// next start recovers (session_file.h). Takes --help, --version or a data file to open
// (opened_file.h).
//
// Host checklist (platform/host.h):
//   [x] folder     useFolder("."): the folder the window was started in
//                  (or the user's documents folder where that takes no file,
//                  working_folder.h), or that of the data file it was given
//   [x] host       WindowHost: inputWanted, present, showNotice, beforeExit
//                  (the session's end), has; pointerPlaced
//   [x] features   typing, paste, close, overlay; no documents
//   [x] documents  the module ajuste-print.so, loaded by the first print job
//   [x] run        runHostedProgram, within a session (beginSession,
//                  keepSession in inputWanted, endSession in beforeExit)
//   [x] keys, text SDL key and text events -> pressNamedKey / pressCharacter (events.cpp)
//   [x] pointer    SDL motion -> movePointer; pointerPlaced warps the real one
//   [x] paste      Ctrl+V, Shift+Insert, middle button -> typePaste; large X11
//                  selections read by x11_selection.cpp
//   [x] close      the close button, SIGTERM, SIGHUP, SIGINT -> EndOfRun
//   [x] picture    present: screenPixels + displayColour into the window's surface (frame.cpp)
//   [x] overlay    present: the driver's arrow and the blinking line cursor (frame.cpp)
//   [x] documents  the print notice (runHostedProgram): the title bar and stderr
//   [x] notices    showNotice: the title bar for a few seconds and stderr (notice.cpp); a
//                  notice that must be read in a message box, waited on
//   [x] the end    endSession: the session file goes, or stays for a stop
//   [ ] logs       commandRun, printerBytes: not needed
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/common/host_policy.h"
#include "hosts/common/hosted_run.h"
#include "hosts/common/line_cursor.h"
#include "hosts/common/messages.h"
#include "hosts/common/session_file.h"
#include "hosts/common/stop_signals.h"
#include "hosts/window/events.h"
#include "hosts/window/frame.h"
#include "hosts/window/icon.h"
#include "hosts/window/notice.h"
#include "hosts/window/opened_file.h"
#include "hosts/window/window_size.h"
#include "hosts/window/working_folder.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "version.h"

namespace {

constexpr const char* usageText =
    N_("usage: ajuste [--help | --version | FILE.dmn]\n"
       "  Fits a straight line to measured points, in a window.\n"
       "  ajuste-headless runs the same program from a script, without a display.\n"
       "  --help      prints this usage\n"
       "  --version   prints the version\n"
       "  FILE.dmn    starts in the file's folder with the file loaded\n");
constexpr int badUseStatus = 2;

// A key poll waits at most a frame for an event; a line input wakes to blink.
constexpr int frameMs = 16;
// A hidden or minimised window draws nothing; it only looks this often for a
// signal to end.
constexpr int hiddenWaitMs = 500;

SDL_Window* window = nullptr;
volatile std::sig_atomic_t stopAsked = 0;
bool cursorOn = true;
Uint32 lastBlink = 0;
Uint32 lastShown = 0;
bool redrawAll = true;
bool pointerHidden = false;

void onStopSignal(int) { stopAsked = 1; }

bool applyEvent(const SDL_Event& e) {
  const EventOutcome outcome = handleEvent(e);
  if (outcome.closed) stopAsked = 1;
  if (outcome.redraw) redrawAll = true;
  return outcome.input;
}

// Every event already waiting, without waiting; true when one gave input.
bool takeEvents() {
  bool got = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) got = applyEvent(e) || got;
  return got;
}

// Waits at most `ms` for an event, then takes it and all after it.
bool waitEvents(int ms) {
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, std::max(ms, 1))) return false;
  const bool got = applyEvent(e);
  return takeEvents() || got;
}

void stopIfAsked() {
  if (stopAsked) throw pc::EndOfRun{};
}

bool windowHidden() {
  return SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED);
}

// A notice's text in lines of at most 72 characters, broken at blanks: a
// message box shows a line as it is, however wide.
std::string boxLines(const std::string& text) {
  std::string lines, word;
  std::size_t column = 0;
  const auto width = [](const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
      if ((c & 0xC0) != 0x80) ++n;
    return n;
  };
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != ' ') {
      word += text[at];
      continue;
    }
    if (column > 0 && column + 1 + width(word) > 72) {
      lines += '\n';
      column = 0;
    } else if (column > 0) {
      lines += ' ';
      ++column;
    }
    lines += word;
    column += width(word);
    word.clear();
  }
  return lines;
}

// A notice goes to the title bar for a few seconds and to stderr; one that
// must be read (the points of a closed window kept elsewhere, or lost) to a
// message box as well, which the window waits on: a user who started it from
// the desktop's menu sees no stderr.
void noticeGiven(const pc::Notice& notice) {
  if (!notice.mustBeRead) return notify(notice.shown, notice.logged);
  std::fprintf(stderr, "ajuste: %s\n", notice.logged.c_str());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, inSpanish(N_("AJUSTE: points not yet saved")),
                           boxLines(notice.shown).c_str(), window);
}

void show() {
  const pc::PointerView pointer = pc::pointerView();
  if (pointer.shown != pointerHidden) {
    // The driver's arrow is drawn into the picture; the system's is hidden.
    SDL_ShowCursor(pointer.shown ? SDL_DISABLE : SDL_ENABLE);
    pointerHidden = pointer.shown;
  }
  showFrame(cursorOn, redrawAll);
  redrawAll = false;
  lastShown = SDL_GetTicks();
}

int msUntilBlink() {
  const Uint32 since = SDL_GetTicks() - lastBlink;
  return since >= Uint32{cursorBlinkMs} ? 0 : static_cast<int>(cursorBlinkMs - since);
}

SDL_Rect usable{0, 0, 1280, 960};
double scale = 1;
bool fitted = false;
Uint32 openedAt = 0;

// Once the window manager has framed the window (its frame extents are
// known), the window is sized again for the room the frame leaves and centred
// in the usable area. Looked at while the first screens are shown; a window
// without a manager keeps its first size.
void fitFramedWindow() {
  if (fitted) return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
    if (SDL_GetTicks() - openedAt > 2000) fitted = true;
    return;
  }
  fitted = true;
  const WindowSize size = initialWindowSize(usable.w, usable.h, left + right, top + bottom, scale);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w != size.width || h != size.height) SDL_SetWindowSize(window, size.width, size.height);
  SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - size.width) / 2,
                        usable.y + top + (usable.h - top - bottom - size.height) / 2);
}

void inputWanted(bool lineInput) {
  stopIfAsked();
  keepSession();
  fitFramedWindow();
  const bool got = takeEvents();
  stopIfAsked();
  // Keys already waiting (typed ahead, or a paste) are taken at once; the
  // window follows at most once a frame meanwhile.
  if (pc::keyWaiting()) {
    if (SDL_GetTicks() - lastShown >= static_cast<Uint32>(frameMs)) show();
    return;
  }
  if (lineInput) {
    while (!pc::keyWaiting()) {
      if (msUntilBlink() == 0) {
        cursorOn = !cursorOn;
        lastBlink = SDL_GetTicks();
      }
      show();
      int wait = windowHidden() ? hiddenWaitMs : msUntilBlink();
      const int notice = expireNotice();
      if (notice >= 0) wait = std::min(wait, notice);
      waitEvents(wait);
      stopIfAsked();
      keepSession();
    }
    // The key typed shows the cursor at once, where the edit puts it.
    cursorOn = true;
    lastBlink = SDL_GetTicks();
    return;
  }
  show();
  if (!got) {
    waitEvents(windowHidden() ? hiddenWaitMs : frameMs);
    stopIfAsked();
    keepSession();
    show();
  }
  expireNotice();
}

void pointerPlaced(int x, int y) {
  int wx, wy;
  screenToWindow(x, y, wx, wy);
  if (SDL_GetMouseFocus() != window) return;
  // Motions still queued tell where the pointer was before the program placed
  // it; taken after the warp they would move it back.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEMOTION);
  SDL_WarpMouseInWindow(window, wx, wy);
}

class WindowHost final : public pc::Host {
 public:
  void inputWanted(bool lineInput) override { ::inputWanted(lineInput); }
  void present() override { show(); }
  void showNotice(const pc::Notice& notice) override { noticeGiven(notice); }
  void beforeExit(bool ended) override { endSession(!ended); }
  bool has(pc::HostFeature feature) const override { return feature != pc::HostFeature::documents; }
  void pointerPlaced(int x, int y) override { ::pointerPlaced(x, y); }
};

WindowHost windowHost;

// SDL falls back to drivers that show nothing when there is no display; those
// are taken only when SDL_VIDEODRIVER names them.
bool showsNothing(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

int noDisplay(const char* why) {
  std::fputs(fillIn(_("ajuste: no display to open the window on ({0}).\n"
                      "  Start it from a desktop session (DISPLAY or WAYLAND_DISPLAY set), or run "
                      "the\n"
                      "  program without a display with ajuste-headless (see ajuste-headless "
                      "--help).\n"),
                    {why})
                 .c_str(),
             stderr);
  return 1;
}

// Opens the window at the largest size that fits the display's usable area,
// centred in it.
bool openWindow() {
  const int display = 0;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0 &&
      SDL_GetDisplayBounds(display, &usable) != 0)
    usable = {0, 0, 1280, 960};
  WindowSize size = initialWindowSize(usable.w, usable.h, 0, 0, 1);
  window = SDL_CreateWindow("AJUSTE", usable.x + (usable.w - size.width) / 2,
                            usable.y + (usable.h - size.height) / 2, size.width, size.height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return false;
  openedAt = SDL_GetTicks();
  setWindowIcon(window);
  // The desktop's scale: pixels of the window's surface per unit of its size.
  int units = 0, pixels = 0;
  SDL_GetWindowSize(window, &units, nullptr);
#if SDL_VERSION_ATLEAST(2, 26, 0)
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
#else
  pixels = units;
#endif
  scale = units > 0 && pixels > 0 ? static_cast<double>(pixels) / units : 1;
  if (scale != 1) {
    size = initialWindowSize(usable.w, usable.h, 0, 0, scale);
    SDL_SetWindowSize(window, size.width, size.height);
  }
  const WindowSize smallest = smallestWindowSize(scale);
  SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
  fitFramedWindow();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  useUserLanguage();
  const char* dataFile = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      std::fputs(_(usageText), stdout);
      return 0;
    }
    if (a == "--version") {
      std::printf("ajuste %s\n", ajusteVersion);
      return 0;
    }
    // A file to open: one, and any name but an option's ("./-x.dmn" for a
    // file whose name begins with '-').
    if (!dataFile && !a.empty() && a[0] != '-') {
      dataFile = argv[i];
      continue;
    }
    std::fprintf(stderr, "ajuste: %s\n%s", fillIn(_("bad argument: {0}"), {a}).c_str(),
                 _(usageText));
    return badUseStatus;
  }

  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's surface is the system's own where it has one (X11's shared
  // memory images), so that updating a few cells sends only those; SDL would
  // otherwise put a GL texture behind it and send the whole window each time.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return noDisplay(SDL_GetError());
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (showsNothing(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
    SDL_Quit();
    return noDisplay(_("neither DISPLAY nor WAYLAND_DISPLAY leads to one"));
  }
  if (!openWindow()) {
    std::fprintf(stderr, "ajuste: %s\n", fillIn(_("no window: {0}"), {SDL_GetError()}).c_str());
    SDL_Quit();
    return 1;
  }
  setFrameWindow(window);
  setEventWindow(window);
  setNoticeWindow(window);
  catchStopSignals(onStopSignal);
  SDL_StartTextInput();

  // The window's notices from here on (the documents folder, a crashed run's
  // points recovered) are shown as the run's are.
  pc::installHost(windowHost);

  // The program's folder is the one the window was started in (or the
  // documents folder, told in the title), or the data file's, which the
  // program then loads through its own load dialogue.
  if (dataFile) {
    pc::useFolder(".");
    const OpenedFile file = openedFile(dataFile);
    const bool inItsFolder = pc::useFolder(file.folder);
    for (const char key : openingKeys(inItsFolder ? file : OpenedFile{".", typedName(dataFile)}))
      pc::pressKey({&key, 1});
  } else {
    useWorkingFolder();
  }
  beginSession();
  const int status = runHostedProgram(windowHost);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
