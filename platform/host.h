// The PC as a host sees it: all that a host implements and all that it calls.
// A host puts the program before a person or a script: the window
// (hosts/window, SDL2), the headless runner (hosts/headless), the web page
// (hosts/web, emscripten) and the batch tool (hosts/batch, which runs steps of
// the program on many files, not the program). No other platform header has a
// part for hosts; what every host does alike (a paste cut at 64 KiB, the print
// notices, the points kept on a close) is done once, in hosts/common
// (host_policy.h, hosted_run.h, recovery_on_close.h).
//
// The checklist. Each host's main.cpp opens with its own copy, ticked. The
// compiler checks that a host has each function Host makes pure; the copy
// says how each is done.
//
//   set up  the folder     useFolder: where data files, prints and captures go
//           the host       a Host, installed with installHost (again before
//                          each job that needs another, as the batch report does)
//           features       has: typing, paste, close, overlay, documents
//           documents      nothing, and the first print job loads the module
//                          ajuste-print.so; or installPrintBackend (no modules)
//           the run        runHostedProgram (hosts/common/hosted_run.h)
//   in      keys, text     pressNamedKey / pressCharacter, in inputWanted
//                          (for a line input, until keyWaiting)
//           pointer        movePointer, in inputWanted; pointerPlaced back
//           paste          typePaste (host_policy.h): cut at 64 KiB, and told
//           close          throw EndOfRun from inputWanted: with
//                          HostFeature::close the unsaved points are kept
//   out     picture        present: screenPixels + displayColour, when
//                          screenGeneration moves
//           overlay        present: pointerView (the arrow) and textCursor (the
//                          line cursor in textForeground, blinking as
//                          hosts/common/line_cursor.h says)
//           documents      printedDocuments / lastPrintedDocument and
//                          printModuleProblem, told by printNotice
//                          (host_policy.h), which runHostedProgram calls
//                          each time input is asked for;
//                          or HostFeature::documents and documentMade, to take
//                          each document itself instead of a file in the folder
//           notices        showNotice: a paste cut, a print, an unusable
//                          print module, where the points were kept, what the
//                          run lost (a notice that mustBeRead is waited on)
//           the end        beforeExit: the last snapshot, offers and logs
//           logs           commandRun, printerBytes (for scripts and tests)
//           snapshots      screenText, writeScreenPng (snapshot.h), for the same
//
//   host      keys  pointer  paste  close   picture  overlay  documents  notices
//   window    SDL   SDL      SDL    button  frame    drawn    title      title, box
//   headless  script script  script end     .png     -        files      stderr
//   web       page  page     page   kept    canvas   canvas   dialog     panel
//   batch     -     -        -      -       .png     -        taken      stderr
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/module_file.h"

namespace pc {

// --- what a host implements ---

// What the host's shared policies tell the person: a short Spanish text for
// beside the screen (the window's title, the page's panel) and the same in
// English for standard error. A notice that must be read (the points of a
// closed window kept elsewhere, or lost) is one a window shows in a message
// box and waits on.
struct Notice {
  std::string shown;
  std::string logged;
  bool mustBeRead = false;
};

// What a host can do beyond what every host does. The shared parts ask
// (Host::has), never assume: a line input on a host that cannot type gets
// Enter, a run stopped on a host that can be closed keeps the unsaved points,
// a host that takes documents gets them instead of the folder.
enum class HostFeature {
  typing,     // keys come in (from a person or a script) when input is wanted
  paste,      // clipboard text comes in as keys, through typePaste (host_policy.h)
  close,      // the run can be stopped from outside (a close button, a signal)
  overlay,    // pointerView and textCursor are drawn over the picture
  documents,  // each print document goes to documentMade, not to the folder
};

// The face of a host, the one the platform and hosts/common call. What every
// host must do is pure: a host that leaves one out does not compile.
class Host {
 public:
  // The program asks for input: every key poll (`lineInput` false) and every
  // keystroke the line input waits for (true). Before returning, the host
  // delivers what happened since with pressNamedKey() and friends and
  // movePointer(). For a poll it may return with nothing delivered (waiting at
  // most about a frame for an event); for a line input it returns only once a
  // key is waiting. Throws EndOfRun (errors.h) to stop the run.
  virtual void inputWanted(bool lineInput) = 0;
  // Shows what changed since it last showed: screenPixels through
  // displayColour when screenGeneration moved, and, with an overlay,
  // pointerView and textCursor over it. A host calls it while it waits for
  // input; the run calls it once more when it is over.
  virtual void present() = 0;
  // A notice of the shared policies and of the run (host_policy.h,
  // hosted_run.h): `shown` beside the screen, `logged` on standard error
  // after the host's name, one that mustBeRead waited on.
  virtual void showNotice(const Notice& notice) = 0;
  // The run is over (`ended`: the program ended by itself; else the host
  // stopped it), its last print job told: the host's last snapshot, offers
  // and logs.
  virtual void beforeExit(bool ended) = 0;
  virtual bool has(HostFeature feature) const = 0;

  // What a host does only if it has the use; by default nothing.
  // The program moved the mouse pointer (setPointerPosition): a window moves the
  // real pointer to screen pixel (x, y) too.
  virtual void pointerPlaced(int x, int y);
  // A command line handed to the command interpreter, before it runs.
  virtual void commandRun(std::string_view cp437Line);
  // Bytes sent to the printer, as sent.
  virtual void printerBytes(std::string_view bytes);
  // With HostFeature::documents: each finished print job's document,
  // complete, with the ending of its kind (".pdf"), in place of a numbered
  // file in the folder. The printer then leaves the folder alone (no document
  // there, no "out of paper" at number 999, nothing for the print queue,
  // printedDocuments() unmoved). False when the host cannot keep it: the
  // program's printer reports a device I/O error.
  virtual bool documentMade(std::string_view suffix, std::string_view document);

 protected:
  ~Host() = default;
};

// The host in force from now on, until another is installed; it must outlive
// its time in force. A host installs itself before the run, and a tool that
// runs steps of the program may install others between them. Before any, and
// after installNoHost, the host in force types nothing (a line input gets
// Enter), shows nothing and writes notices on standard error.
void installHost(Host& host);
void installNoHost();
Host& host();

// --- the folder (folder.cpp) ---

// Makes `hostPath` the program's folder from now on ("." is the process's
// current directory as it is at this call), held open so that the process
// never changes directory. False, with errno set, when it cannot be opened as
// a folder; the folder in force stays. Until a host calls it, the folder is the
// process's current directory, whatever it is at each use.
bool useFolder(const std::string& hostPath);
// The folder's absolute path, for telling where a file went.
std::string folderPath();

// --- what comes in (keys.cpp, mouse.cpp) ---

// clang-format off
enum class NamedKey {
  enter, esc, backspace, tab, space, up, down, left, right, home, end, pageUp, pageDown,
  insert, del, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
};
// clang-format on
struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// A key as a PC keyboard gives it: Ctrl+letter is its control code, Alt+letter
// code 0 and the letter's scan code, function and cursor keys their extended
// codes (with the shifted, Ctrl and Alt variants of F1-F12). Alt+Shift+F9 also
// reaches a resident capture tool (commands.h).
void pressNamedKey(NamedKey key, Modifiers mods = {});
// A typed character (CP437, cp437.h maps UTF-8), with Ctrl or Alt as above.
void pressCharacter(std::uint8_t cp437, Modifiers mods = {});
// Raw key bytes into the queue.
void pressKey(std::string_view pcBytes);
// Whether a key is waiting in the queue: inputWanted for a line input returns
// only once one is.
bool keyWaiting();

// The pointing device moved to screen pixel (x, y); the driver's ranges
// confine it.
void movePointer(int x, int y);

// --- what goes out (display.cpp, mouse.cpp, line_input.cpp, printer.cpp) ---

// The picture: attributes 0-15, 640 per row (display.h's screenWidth), top row
// first.
const std::uint8_t* screenPixels();
// 0xRRGGBB shown for an attribute, the background colour applied to attribute 0.
std::uint32_t displayColour(int attribute);
// The same for the 16 attributes at once.
std::array<std::uint32_t, 16> displayPalette();
// Grows whenever screen memory or the palette changes: a host redraws when it moved.
std::uint64_t screenGeneration();

// Drawn over the picture by the host, never in screen memory (so never in
// snapshots, captures or screen prints): the mouse pointer where the driver
// shows it, and the line input's cursor while a line is being edited.
struct PointerView {
  bool shown;
  int x, y;  // screen pixels, as confined
};
PointerView pointerView();
struct TextCursor {
  bool visible;  // only while a line is being edited
  int row, column;
  bool insert;
};
TextCursor textCursor();
// The attribute text is being written in: the line cursor is drawn in it.
int textForeground();

// Print jobs (printer.h): every finished job is a document in the folder
// (unless the host takes it, HostFeature::documents). How
// many were written so far: a host that tells where a print went (the window's
// title) or offers it for printing (the page's print dialog) sees a new one by
// it when the program next asks for input, and once the run is over.
unsigned long printedDocuments();
// The host path of the last document written, empty before the first one.
std::string lastPrintedDocument();
// Whether the machine's default print queue took that document.
bool lastDocumentQueued();
// Whether finished documents are also handed to the default print queue
// (`lp`); they are unless a host turns it off, as one whose printer output is
// only files (the headless runner, the batch tool) or the browser does.
void setPrintQueueUse(bool use);

// Why the last load of the print module failed: its path, and what is wrong
// with the file (`foreign` also for a module the loader refuses or one of
// another layout). The program only finds its printer not ready; a host says
// this (printNotice, host_policy.h), since reinstalling mends it.
struct PrintModuleProblem {
  ModuleFile what{};
  std::string path;
};
PrintModuleProblem printModuleProblem();
// How many loads of the module failed so far: a host sees a new failure by it.
unsigned long failedPrintModuleLoads();

// A host that cannot load shared modules (the browser) makes `backend`
// (print_backend.h) the one every later print job uses, before the run; it
// must outlive the run. nullptr goes back to loading the module at the next job.
struct PrintBackend;
void installPrintBackend(const PrintBackend* backend);

}  // namespace pc
