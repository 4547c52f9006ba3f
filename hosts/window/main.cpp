// ajuste: the program in a window. The 640 x 350 screen is shown at the 4:3
// shape of the monitor it was made for, with sharp pixels; keys, text input,
// the mouse and the clipboard reach the platform as a PC would deliver them.
// Takes no arguments.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "hosts/common/hosted_run.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/font.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/line_input.h"
#include "platform/mouse.h"
#include "platform/paste.h"

namespace {

constexpr int frameMs = 16;
constexpr Uint32 blinkMs = 270;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
std::uint64_t shownGeneration = 0;
pc::PointerView shownPointer{false, -1, -1};
pc::TextCursor shownCursor{false, 0, 0, true};
bool cursorOn = true;
Uint32 lastBlink = 0;
bool forceRedraw = true;

// Where the picture goes in the window: as large as fits, at 4:3.
SDL_Rect pictureRect() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Rect r;
  if (w * 3 > h * 4) {
    r.h = h;
    r.w = h * 4 / 3;
  } else {
    r.w = w;
    r.h = w * 3 / 4;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

// Window coordinates (as events give them) to screen pixels.
void toScreen(int wx, int wy, int& sx, int& sy) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  const double fx = ww > 0 ? static_cast<double>(ow) / ww : 1,
               fy = wh > 0 ? static_cast<double>(oh) / wh : 1;
  const SDL_Rect r = pictureRect();
  sx = static_cast<int>((wx * fx - r.x) * pc::screenWidth / r.w);
  sy = static_cast<int>((wy * fy - r.y) * pc::screenHeight / r.h);
}

void fromScreen(int sx, int sy, int& wx, int& wy) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  SDL_GetRendererOutputSize(renderer, &ow, &oh);
  const SDL_Rect r = pictureRect();
  const double px = r.x + (sx + 0.5) * r.w / pc::screenWidth;
  const double py = r.y + (sy + 0.5) * r.h / pc::screenHeight;
  wx = static_cast<int>(px * ww / (ow > 0 ? ow : 1));
  wy = static_cast<int>(py * wh / (oh > 0 ? oh : 1));
}

// A rectangle of screen pixels, in window output coordinates.
SDL_Rect scaled(int x, int y, int w, int h) {
  const SDL_Rect r = pictureRect();
  const int x1 = r.x + x * r.w / pc::screenWidth, x2 = r.x + (x + w) * r.w / pc::screenWidth;
  const int y1 = r.y + y * r.h / pc::screenHeight, y2 = r.y + (y + h) * r.h / pc::screenHeight;
  return {x1, y1, x2 - x1, y2 - y1};
}

void setColour(std::uint32_t rgb) {
  SDL_SetRenderDrawColor(renderer, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
}

// The arrow the mouse driver draws: its tip at the pointer position.
constexpr const char* arrowPicture[] = {
    "X",        "XX",       "X.X",       "X..X",       "X...X",       "X....X",
    "X.....X",  "X......X", "X.......X", "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X", "XX  X..X", "X    X..X", "     X..X",  "      XX",
};

void drawPointer(const pc::PointerView& p) {
  for (int y = 0; y < static_cast<int>(sizeof arrowPicture / sizeof *arrowPicture); ++y) {
    for (int x = 0; arrowPicture[y][x]; ++x) {
      const char c = arrowPicture[y][x];
      if (c == ' ') continue;
      setColour(c == 'X' ? 0x000000 : 0xFFFFFF);
      const SDL_Rect r = scaled(p.x + x, p.y + y, 1, 1);
      SDL_RenderFillRect(renderer, &r);
    }
  }
}

void drawCursor(const pc::TextCursor& c) {
  if (c.column > pc::textColumns) return;
  setColour(pc::displayColour(pc::textForeground()));
  const int top = (c.row - 1) * pc::glyphHeight, left = (c.column - 1) * pc::glyphWidth;
  const SDL_Rect r = c.insert ? scaled(left, top + 11, pc::glyphWidth, 2)
                              : scaled(left, top + 7, pc::glyphWidth, 7);
  SDL_RenderFillRect(renderer, &r);
}

void present() {
  const std::uint64_t generation = pc::screenGeneration();
  const pc::PointerView pointer = pc::pointerView();
  pc::TextCursor cursor = pc::textCursor();
  const Uint32 now = SDL_GetTicks();
  if (cursor.visible && now - lastBlink >= blinkMs) {
    cursorOn = !cursorOn;
    lastBlink = now;
    forceRedraw = true;
  }
  cursor.visible = cursor.visible && cursorOn;
  const bool pointerMoved =
      pointer.shown != shownPointer.shown ||
      (pointer.shown && (pointer.x != shownPointer.x || pointer.y != shownPointer.y));
  const bool cursorMoved =
      cursor.visible != shownCursor.visible ||
      (cursor.visible && (cursor.row != shownCursor.row || cursor.column != shownCursor.column ||
                          cursor.insert != shownCursor.insert));
  if (!forceRedraw && generation == shownGeneration && !pointerMoved && !cursorMoved) return;
  forceRedraw = false;
  if (generation != shownGeneration) {
    void* data;
    int pitch;
    if (SDL_LockTexture(texture, nullptr, &data, &pitch) == 0) {
      pc::copyDisplayedPicture(data, static_cast<std::size_t>(pitch), 0xFF000000u);
      SDL_UnlockTexture(texture);
    }
  }
  if (pointer.shown != shownPointer.shown) SDL_ShowCursor(pointer.shown ? SDL_DISABLE : SDL_ENABLE);
  shownGeneration = generation;
  shownPointer = pointer;
  shownCursor = cursor;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const SDL_Rect r = pictureRect();
  SDL_RenderCopy(renderer, texture, nullptr, &r);
  if (cursor.visible) drawCursor(cursor);
  if (pointer.shown) drawPointer(pointer);
  SDL_RenderPresent(renderer);
}

void paste(const char* text) {
  if (!text) return;
  for (char c : pc::pasteKeys(text)) pc::pressCharacter(static_cast<std::uint8_t>(c));
}

pc::Modifiers modifiers(Uint16 mod) {
  pc::Modifiers m;
  m.shift = (mod & KMOD_SHIFT) != 0;
  m.ctrl = (mod & KMOD_CTRL) != 0;
  m.alt = (mod & KMOD_ALT) != 0;
  return m;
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

// One window event; true when it gave the program a key or moved the pointer.
bool handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: throw pc::EndOfRun{};
    case SDL_WINDOWEVENT: forceRedraw = true; return false;
    case SDL_TEXTINPUT: {
      if (SDL_GetModState() & (KMOD_CTRL | KMOD_ALT)) return false;  // taken as key presses
      const std::string text = pc::utf8ToCp437(e.text.text);
      for (char c : text) pc::pressCharacter(static_cast<std::uint8_t>(c));
      return !text.empty();
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode k = e.key.keysym.sym;
      const pc::Modifiers m = modifiers(e.key.keysym.mod);
      if (k == SDLK_RETURN && m.alt) {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return false;
      }
      if (k == SDLK_INSERT && m.shift) {
        char* clip = SDL_GetClipboardText();
        paste(clip);
        SDL_free(clip);
        return true;
      }
      pc::NamedKey key;
      if (namedKey(k, key)) {
        pc::pressNamedKey(key, m);
        return true;
      }
      if ((m.ctrl || m.alt) && k >= SDLK_a && k <= SDLK_z) {
        pc::pressCharacter(static_cast<std::uint8_t>('a' + (k - SDLK_a)), m);
        return true;
      }
      return false;
    }
    case SDL_MOUSEMOTION: {
      int sx, sy;
      toScreen(e.motion.x, e.motion.y, sx, sy);
      pc::movePointer(sx, sy);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_MIDDLE) {
#if SDL_VERSION_ATLEAST(2, 26, 0)
        char* clip =
            SDL_HasPrimarySelectionText() ? SDL_GetPrimarySelectionText() : SDL_GetClipboardText();
#else
        char* clip = SDL_GetClipboardText();
#endif
        paste(clip);
        SDL_free(clip);
        return true;
      }
      return false;
    default: return false;
  }
}

void inputWanted(bool lineInput) {
  present();
  bool got = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) got = handle(e) || got;
  if (lineInput) {
    // The line input waits for a key; the cursor blinks meanwhile.
    while (!pc::keyWaiting()) {
      if (SDL_WaitEventTimeout(&e, static_cast<int>(blinkMs))) {
        handle(e);
        while (SDL_PollEvent(&e)) handle(e);
      }
      present();
    }
    return;
  }
  if (!got && SDL_WaitEventTimeout(&e, frameMs)) {
    handle(e);
    while (SDL_PollEvent(&e)) handle(e);
  }
  present();
}

void pointerPlaced(int x, int y) {
  int wx, wy;
  fromScreen(x, y, wx, wy);
  if (SDL_GetMouseFocus() == window) SDL_WarpMouseInWindow(window, wx, wy);
}

}  // namespace

int main(int, char**) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "ajuste: no window: %s\n", SDL_GetError());
    return 1;
  }
  window = SDL_CreateWindow("AJUSTE", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 960,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer)
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                pc::screenWidth, pc::screenHeight);
  if (!texture) {
    std::fprintf(stderr, "ajuste: no window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  SDL_StartTextInput();

  pc::HostHooks hooks;
  hooks.inputWanted = inputWanted;
  hooks.pointerPlaced = pointerPlaced;
  pc::installHost(hooks);

  bool ended;
  const int status = runHostedProgram("ajuste", ended, OnStop::savePoints);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return status;
}
