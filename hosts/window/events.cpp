#include "hosts/window/events.h"

#include <SDL.h>

#include <string>
#include <string_view>

#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "hosts/window/frame.h"
#include "hosts/window/x11_selection.h"
#include "platform/cp437.h"
#include "platform/host.h"

namespace {

SDL_Window* window = nullptr;

// AltGr, as the system reports it: the mode switch or right Alt, or Ctrl with
// left Alt where a layout gives AltGr so. Keys typed with it are the text the
// layout composes (@ # [ ] { } \ ~ on a Spanish keyboard), never Alt chords.
bool altGr(Uint16 mod) {
  return (mod & (KMOD_MODE | KMOD_RALT)) || ((mod & KMOD_CTRL) && (mod & KMOD_LALT));
}

// The text of a key typed with Ctrl or left Alt alone is not text: the key
// press itself gives the PC's chord.
bool takesText(Uint16 mod) { return altGr(mod) || !(mod & (KMOD_CTRL | KMOD_LALT)); }

void typeClip(char* clip) {
  if (clip && *clip) {
    typePaste(clip);
  } else if (SDL_HasClipboardText() == SDL_TRUE) {
    pasteUnreadable();
  }
  SDL_free(clip);
}

// Pastes the clipboard, or the primary selection (what the middle button
// pastes, where the system has one).
void paste(bool primary) {
#ifdef AJUSTE_X11_SELECTION
  // On X11 SDL would take a large text for none at all.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    // The middle button pastes the selection, else the clipboard.
    std::string text;
    if (readX11Selection(primary, text) || (primary && readX11Selection(false, text))) {
      typePaste(text);
      return;
    }
  }
#endif
#if SDL_VERSION_ATLEAST(2, 26, 0)
  if (primary && SDL_HasPrimarySelectionText()) return typeClip(SDL_GetPrimarySelectionText());
#endif
  typeClip(SDL_GetClipboardText());
}

bool namedKey(SDL_Keycode k, pc::NamedKey& key) {
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: key = pc::NamedKey::enter; return true;
    case SDLK_ESCAPE: key = pc::NamedKey::esc; return true;
    case SDLK_BACKSPACE: key = pc::NamedKey::backspace; return true;
    case SDLK_TAB: key = pc::NamedKey::tab; return true;
    case SDLK_UP: key = pc::NamedKey::up; return true;
    case SDLK_DOWN: key = pc::NamedKey::down; return true;
    case SDLK_LEFT: key = pc::NamedKey::left; return true;
    case SDLK_RIGHT: key = pc::NamedKey::right; return true;
    case SDLK_HOME: key = pc::NamedKey::home; return true;
    case SDLK_END: key = pc::NamedKey::end; return true;
    case SDLK_PAGEUP: key = pc::NamedKey::pageUp; return true;
    case SDLK_PAGEDOWN: key = pc::NamedKey::pageDown; return true;
    case SDLK_INSERT: key = pc::NamedKey::insert; return true;
    case SDLK_DELETE: key = pc::NamedKey::del; return true;
    default: break;
  }
  if (k >= SDLK_F1 && k <= SDLK_F12) {
    key = static_cast<pc::NamedKey>(static_cast<int>(pc::NamedKey::f1) + (k - SDLK_F1));
    return true;
  }
  return false;
}

bool keyDown(const SDL_KeyboardEvent& e) {
  const SDL_Keycode k = e.keysym.sym;
  const Uint16 mod = e.keysym.mod;
  pc::Modifiers m;
  m.shift = (mod & KMOD_SHIFT) != 0;
  m.ctrl = (mod & KMOD_CTRL) != 0;
  m.alt = (mod & KMOD_ALT) != 0;
  if (k == SDLK_RETURN && m.alt && !altGr(mod)) {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return false;
  }
  if ((k == SDLK_INSERT && m.shift && !m.ctrl) || (k == SDLK_v && m.ctrl && !m.alt)) {
    paste(false);
    return true;
  }
  pc::NamedKey key;
  if (namedKey(k, key)) {
    pc::pressNamedKey(key, m);
    return true;
  }
  // Ctrl+letter and left Alt+letter are the PC's chords; with AltGr the
  // layout's text comes as text.
  if (k >= SDLK_a && k <= SDLK_z && !altGr(mod) && (m.ctrl || (mod & KMOD_LALT))) {
    m.alt = (mod & KMOD_LALT) != 0;
    pc::pressCharacter(static_cast<std::uint8_t>('a' + (k - SDLK_a)), m);
    return true;
  }
  return false;
}

}  // namespace

void setEventWindow(SDL_Window* w) { window = w; }

EventOutcome handleEvent(const SDL_Event& e) {
  EventOutcome out;
  switch (e.type) {
    case SDL_QUIT: out.closed = true; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: out.redraw = true; break;
        default: break;
      }
      break;
    case SDL_TEXTINPUT: {
      if (!takesText(SDL_GetModState())) break;
      const std::string text = pc::utf8ToCp437(e.text.text);
      for (char c : text) pc::pressCharacter(static_cast<std::uint8_t>(c));
      out.input = !text.empty();
      break;
    }
    case SDL_KEYDOWN: out.input = keyDown(e.key); break;
    case SDL_MOUSEMOTION: {
      int sx, sy;
      windowToScreen(e.motion.x, e.motion.y, sx, sy);
      pc::movePointer(sx, sy);
      out.input = true;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_MIDDLE) {
        paste(true);
        out.input = true;
      }
      break;
    default: break;
  }
  return out;
}
