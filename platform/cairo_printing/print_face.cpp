/*
 * Leaves cairo to find the face by name through fontconfig, whose data FcFini frees.
 */
#include "platform/cairo_printing/print_face.h"

#include <fontconfig/fontconfig.h>

namespace pc {

void selectPrintFace(cairo_t* cr) {
  cairo_select_font_face(cr, "DejaVu Sans Mono", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

void releasePrintFace() { FcFini(); }

}  // namespace pc
