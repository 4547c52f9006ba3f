// The face the printed pages are set in: DejaVu Sans Mono, a monospace face
// with the box-drawing characters. Each system finds it its own way
// (print_face.cpp: fontconfig; print_face_windows.cpp: the font file that
// comes with the program).
#pragma once
#include <cairo.h>

namespace pc {

// Makes the face the current one of `cr`; where it cannot be had, cairo's
// own choice for that name stands.
void selectPrintFace(cairo_t* cr);

// Lets go of what finding the face kept, once no cairo object is left.
void releasePrintFace();

}  // namespace pc
