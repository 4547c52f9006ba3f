#include "hosts/window/x11_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/select.h>

#include <chrono>

namespace {

// How long the owner may take for one answer (the whole text or one part).
constexpr auto answerTime = std::chrono::seconds(3);

// The next event for `window` of `type`, waiting at most answerTime.
bool nextEvent(Display* display, Window window, int type, XEvent& event) {
  const auto deadline = std::chrono::steady_clock::now() + answerTime;
  for (;;) {
    if (XCheckTypedWindowEvent(display, window, type, &event)) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return false;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
    timeval wait{static_cast<time_t>(us / 1000000), static_cast<suseconds_t>(us % 1000000)};
    const int fd = ConnectionNumber(display);
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    select(fd + 1, &readable, nullptr, nullptr, &wait);
  }
}

// Takes the property's whole value (and deletes it, which asks an INCR owner
// for the next part); `type` receives its type.
bool takeProperty(Display* display, Window window, Atom property, Atom& type, std::string& out) {
  long offset = 0;
  for (;;) {
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, offset, 1 << 20, False, AnyPropertyType,
                           &type, &format, &items, &after, &data) != Success)
      return false;
    const unsigned long bytes = items * static_cast<unsigned long>(format / 8);
    if (data) out.append(reinterpret_cast<const char*>(data), bytes);
    if (data) XFree(data);
    offset += static_cast<long>(bytes / 4);
    if (after == 0) break;
  }
  XDeleteProperty(display, window, property);
  XFlush(display);
  return true;
}

bool read(Display* display, bool primary, std::string& text) {
  const Atom selection = primary ? XA_PRIMARY : XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom incr = XInternAtom(display, "INCR", False);
  const Atom property = XInternAtom(display, "AJUSTE_PASTE", False);
  if (XGetSelectionOwner(display, selection) == None) return false;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XSelectInput(display, window, PropertyChangeMask);
  XConvertSelection(display, selection, utf8, property, window, CurrentTime);
  XFlush(display);
  XEvent event;
  bool ok = nextEvent(display, window, SelectionNotify, event) && event.xselection.property != None;
  Atom type = None;
  std::string first;
  ok = ok && takeProperty(display, window, property, type, first);
  if (ok && type == incr) {
    // In parts: each new value of the property is one, an empty one the end.
    for (;;) {
      ok = false;
      while (nextEvent(display, window, PropertyNotify, event)) {
        if (event.xproperty.atom == property && event.xproperty.state == PropertyNewValue) {
          ok = true;
          break;
        }
      }
      if (!ok) break;
      std::string part;
      if (!takeProperty(display, window, property, type, part)) {
        ok = false;
        break;
      }
      // The INCR value's own event, or one for a part already taken: the
      // property is gone. An empty part of the text's type is the end.
      if (type == None) continue;
      if (part.empty()) break;
      text += part;
    }
  } else if (ok) {
    text = first;
  }
  XDestroyWindow(display, window);
  return ok && !text.empty();
}

}  // namespace

bool readX11Selection(bool primary, std::string& text) {
  text.clear();
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const bool ok = read(display, primary, text);
  XCloseDisplay(display);
  return ok;
}
