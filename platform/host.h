// What a host (the window, the headless runner) gives the platform. The
// platform calls these; nothing else does. A host installs them once, before
// the program starts.
#pragma once
#include <string_view>

namespace pc {

struct HostHooks {
  // The program asks for input: every key poll (`lineInput` false) and every
  // keystroke the line input waits for (true). Before returning, the host
  // delivers what happened since with pressKey() and friends (keys.h) and
  // movePointer() (mouse.h). For a poll it may return with nothing delivered
  // (waiting at most about a frame for an event); for a line input it returns
  // only once a key is waiting. May throw EndOfRun.
  void (*inputWanted)(bool lineInput) = nullptr;
  // The program moved the mouse pointer (setPointerPosition): a window moves the
  // real pointer to screen pixel (x, y) too.
  void (*pointerPlaced)(int x, int y) = nullptr;
  // A command line handed to the command interpreter, before it runs.
  void (*commandRun)(std::string_view cp437Line) = nullptr;
  // Bytes sent to the printer, as sent.
  void (*printerBytes)(std::string_view bytes) = nullptr;
};

void installHost(const HostHooks& hooks);
const HostHooks& host();

}  // namespace pc
