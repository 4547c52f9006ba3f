/*
 * Reads the font file into memory, opens it with FreeType and wraps the result as a cairo face.
 * The bytes and the FreeType face then belong to the cairo face and go with its last reference.
 * The library opens at the first load and must outlive those faces, so releasePrintFace comes
 * last.
 */
#include <cairo-ft.h>
#include <ft2build.h>
#include <windows.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>
#include <vector>

#include "platform/cairo_printing/print_face.h"

namespace pc {
namespace {

// The font file comes with the program, beside this module.
constexpr wchar_t fontFile[] = L"DejaVuSansMono.ttf";

FT_Library library = nullptr;
const cairo_user_data_key_t faceKey{};

struct LoadedFace {
  std::vector<unsigned char> bytes;  // FreeType reads the face from them
  FT_Face face = nullptr;
};

std::wstring fontPath() {
  HMODULE self = nullptr;
  // The address of a function in this module finds the module itself, not the executable that
  // loaded it; its reference count is left alone, so there is nothing to free.
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&selectPrintFace), &self))
    return {};
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(self, path.data(), static_cast<DWORD>(path.size()));
  // A path that fills the buffer was cut short and counts as a failure.
  if (n == 0 || n >= path.size()) return {};
  path.resize(n);
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1) + fontFile;
}

bool readFile(const std::wstring& path, std::vector<unsigned char>& bytes) {
  FILE* f = _wfopen(path.c_str(), L"rb");
  if (!f) return false;
  unsigned char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok && !bytes.empty();
}

// The face goes before its bytes, which FreeType may read until then.
void forgetFace(void* data) {
  auto* loaded = static_cast<LoadedFace*>(data);
  FT_Done_Face(loaded->face);
  delete loaded;
}

cairo_font_face_t* loadFace() {
  if (!library && FT_Init_FreeType(&library) != 0) return nullptr;
  auto* loaded = new LoadedFace;
  if (!readFile(fontPath(), loaded->bytes) ||
      FT_New_Memory_Face(library, loaded->bytes.data(), static_cast<FT_Long>(loaded->bytes.size()),
                         0, &loaded->face) != 0) {
    delete loaded;
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(loaded->face, 0);
  // Once attached, cairo calls forgetFace itself; when attaching fails it never will, so both are
  // released here by hand.
  if (cairo_font_face_set_user_data(face, &faceKey, loaded, forgetFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    forgetFace(loaded);
    return nullptr;
  }
  return face;
}

}  // namespace

void selectPrintFace(cairo_t* cr) {
  cairo_font_face_t* face = loadFace();
  if (!face) {
    cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    return;
  }
  cairo_set_font_face(cr, face);
  cairo_font_face_destroy(face);  // the context holds it now
}

void releasePrintFace() {
  if (library) FT_Done_FreeType(library);
  library = nullptr;
}

}  // namespace pc
