#include "hosts/window/events.h"

#include <SDL.h>

#include <string>

#include "hosts/window/frame.h"
#include "hosts/window/notice.h"
#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/paste.h"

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

void paste(char* clip) {
  const bool offered = SDL_HasClipboardText() == SDL_TRUE;
  if (!clip || !*clip) {
    if (offered)
      notify("no se pudo leer el portapapeles",
             "nothing pasted: the clipboard's text could not be read (too large?)");
    SDL_free(clip);
    return;
  }
  std::string keys = pc::pasteKeys(clip);
  SDL_free(clip);
  if (keys.size() > pc::pastedKeysLimit) {
    const std::size_t all = keys.size();
    keys.resize(pc::pastedKeysLimit);
    notify("pegados solo " + std::to_string(keys.size()) + " de " + std::to_string(all) +
               " caracteres",
           "pasted text cut to its first " + std::to_string(keys.size()) + " of " +
               std::to_string(all) + " characters");
  }
  for (char c : keys) pc::pressCharacter(static_cast<std::uint8_t>(c));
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
    paste(SDL_GetClipboardText());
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
#if SDL_VERSION_ATLEAST(2, 26, 0)
        paste(SDL_HasPrimarySelectionText() ? SDL_GetPrimarySelectionText()
                                            : SDL_GetClipboardText());
#else
        paste(SDL_GetClipboardText());
#endif
        out.input = true;
      }
      break;
    default: break;
  }
  return out;
}
