// What the page (library.js) does for the web host.
#pragma once
#include <cstdint>

extern "C" {

// The 640 x 350 picture, RGBA, onto the canvas.
void ajustePicture(const std::uint8_t* rgba);
// What is drawn over the picture (the pointer, the line cursor): the 640 x 350
// RGBA overlay, transparent elsewhere, of which the part at (x, y), `width` by
// `height` pixels, changed.
void ajusteOverlay(const std::uint8_t* rgba, int x, int y, int width, int height);
// Whether the program draws its own pointer: the page's is hidden meanwhile.
void ajustePointerDrawn(int shown);
// Yields to the browser for at most `ms` milliseconds; input for the program
// ends the wait early (only a key when `keysOnly`).
void ajusteWait(int ms, int keysOnly);
// Step mode: a snapshot with the screen's text; the page takes the canvas pixels.
void ajusteSnap(const char* name, const char* utf8Text);
// The program ended with this exit status.
void ajusteEnded(int status);

// A 640 x 350 picture (RGBA) as a PNG in a data: URL, as the browser encodes
// it; the caller frees it. Null when the browser could not make it.
char* ajustePngDataUrl(const std::uint8_t* rgba);
// The print job just written as the HTML document at `path`: the page opens
// the browser's print dialog on it.
void ajustePrinted(const char* path);
// A notice of the hosts' shared policies (a paste cut, where a print went)
// for the page's status line: the page shows the Spanish or the English one,
// as its language is.
void ajusteNotice(const char* shownSpanish, const char* loggedEnglish);
}
