/*
 * Lays out text, drawing and picture pages, in order, on one cairo PDF surface whose output is
 * collected in a string. textJobPdf and pictureJobPdf wrap their input as DocumentPage values and
 * hand it to pagesPdf, which sizes, paints and emits one page at a time. The font is chosen once,
 * at the first text or drawing page, and stays in the cairo context for later ones. finish ends
 * the document and has to run even after a bad picture, since it also frees the context and the
 * surface.
 */
#include "platform/cairo_printing/pdf_pages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "platform/cairo_printing/print_face.h"
#include "platform/cp437.h"

namespace pc {
namespace {

// A4, in points.
constexpr double shortSide = 595.276;
constexpr double longSide = 841.890;
constexpr double margin = 36.0;
// Six lines to the inch, as a printer feeds paper.
constexpr double linePitch = 12.0;

// Cairo hands over the document in successive pieces that may hold zero bytes, so the length goes
// along. `closure` is the caller's string, which must live until the surface is finished.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void describe(cairo_surface_t* surface, const std::string& title) {
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "ajuste");
}

// Finishes the document; true when every step on the way succeeded.
bool finish(cairo_t* cr, cairo_surface_t* surface) {
  // Cairo keeps an error in the context and ignores later drawing, so this one check covers the
  // calls before it. It must come before the context is destroyed.
  bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF through appendTo, so the surface's status tells the
  // outcome only after it.
  cairo_surface_finish(surface);
  ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  // No cairo object outlives a document: its font caches and the face's go
  // with it, so that nothing of them is left behind when the program ends.
  cairo_debug_reset_static_data();
  releasePrintFace();
  return ok;
}

// Picks the monospace face and a size at which a full block fills the line
// pitch exactly, so that the frame characters of one line meet those of the
// next; gives the width of a column and the drop from a line's top to its
// baseline.
void chooseFont(cairo_t* cr, double& advance, double& baselineDrop) {
  selectPrintFace(cr);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);

  cairo_set_font_size(cr, 100.0);
  cairo_text_extents_t block;
  cairo_text_extents(cr, "\u2588", &block);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  double height = block.height, top = -block.y_bearing;
  if (!(height > 1.0)) {  // no block glyph: the face's own line height
    height = font.ascent + font.descent;
    top = font.ascent;
  }
  // With no usable measure, these proportions give a size of 100 * 12 / 116.4 = 10.31 and a
  // baseline drop of 9.57 points; with the default advance of 60.2 a column is 6.21 points.
  if (!(height > 1.0)) {
    height = 116.4;
    top = 92.8;
  }
  double size = 100.0 * linePitch / height;
  double columnWidth = font.max_x_advance > 0 ? font.max_x_advance : 60.2;
  // 80 columns must fit between the margins.
  const double widest = (shortSide - 2 * margin) / printerColumns;
  // The limit is (595.276 - 72) / 80 = 6.54 points a column. A face shrunk to it no longer fills
  // the line pitch with its full block.
  if (columnWidth * size / 100.0 > widest) size = widest * 100.0 / columnWidth;
  cairo_set_font_size(cr, size);
  advance = columnWidth * size / 100.0;
  baselineDrop = top * size / 100.0;
}

void paintDrawing(cairo_t* cr, const Drawing& drawing) {
  for (const DrawnMark& mark : drawing) {
    cairo_set_source_rgb(cr, ((mark.rgb >> 16) & 0xFF) / 255.0, ((mark.rgb >> 8) & 0xFF) / 255.0,
                         (mark.rgb & 0xFF) / 255.0);
    if (mark.kind == DrawnMark::Kind::text) {
      if (mark.text.empty()) continue;
      cairo_set_font_size(cr, mark.size);
      cairo_text_extents_t extents;
      cairo_text_extents(cr, mark.text.c_str(), &extents);
      cairo_save(cr);
      cairo_translate(cr, mark.x, mark.y);
      if (mark.upright) cairo_rotate(cr, -1.5707963267948966);
      // The origin is already at the mark and turned, so this shift runs along the text, upright
      // or not: an align of 0 starts the text at the mark, 0.5 centres it, 1 ends it there.
      cairo_move_to(cr, -mark.align * extents.x_advance, 0);
      cairo_show_text(cr, mark.text.c_str());
      cairo_restore(cr);
      continue;
    }
    if (mark.xy.size() < 4) continue;
    cairo_new_path(cr);
    cairo_move_to(cr, mark.xy[0], mark.xy[1]);
    // `xy` holds x and y in turn; an odd value at the end is ignored.
    for (std::size_t i = 2; i + 1 < mark.xy.size(); i += 2)
      cairo_line_to(cr, mark.xy[i], mark.xy[i + 1]);
    if (mark.filled) {
      cairo_close_path(cr);
      cairo_fill(cr);
      continue;
    }
    cairo_set_line_width(cr, mark.width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    if (mark.dash > 0) cairo_set_dash(cr, &mark.dash, 1, 0);
    cairo_stroke(cr);
    // The dash stays in the context, so it is cleared here lest the next line without one come out
    // dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

}  // namespace

bool pagesPdf(const std::vector<DocumentPage>& pages, const std::string& title, std::string& pdf) {
  constexpr int width = 640, height = 350;
  pdf.clear();
  const bool landscapeFirst =
      !pages.empty() && (pages.front().isPicture || pages.front().isDrawing);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      appendTo, &pdf, landscapeFirst ? longSide : shortSide, landscapeFirst ? shortSide : longSide);
  describe(surface, title);
  cairo_t* cr = cairo_create(surface);
  // The face is looked up at the first text page: a screen print needs none.
  bool fontChosen = false;
  double left = 0, baselineDrop = 0;
  const double top = (longSide - linePitch * printerLinesPerPage) / 2;
  // A picture in the screen's 4:3 shape, as large as the margins allow, in the middle.
  double h = shortSide - 2 * margin, w = h * 4 / 3;
  // A height of 523.28 gives a width of 697.70, below the 769.89 available, so the height decides
  // and the picture starts at x0 = 72.09, y0 = 36.
  if (w > longSide - 2 * margin) {
    w = longSide - 2 * margin;
    h = w * 3 / 4;
  }
  const double x0 = (longSide - w) / 2, y0 = (shortSide - h) / 2;
  bool ok = true;
  for (const DocumentPage& page : pages) {
    if (page.isDrawing) {
      if (!fontChosen) {
        double advance;
        chooseFont(cr, advance, baselineDrop);
        left = (shortSide - advance * printerColumns) / 2;
        fontChosen = true;
      }
      cairo_pdf_surface_set_size(surface, drawingWidth, drawingHeight);
      // paintDrawing changes the font size; restoring brings back the one chooseFont set, which
      // later text pages rely on.
      cairo_save(cr);
      paintDrawing(cr, page.drawing);
      cairo_restore(cr);
      cairo_show_page(cr);
      continue;
    }
    if (!page.isPicture) {
      if (!fontChosen) {
        double advance;
        chooseFont(cr, advance, baselineDrop);
        left = (shortSide - advance * printerColumns) / 2;
        fontChosen = true;
      }
      cairo_pdf_surface_set_size(surface, shortSide, longSide);
      cairo_set_source_rgb(cr, 0, 0, 0);
      for (std::size_t i = 0; i < page.text.size(); ++i) {
        // An empty line still takes its place, as the height of each line comes from its index.
        if (page.text[i].empty()) continue;
        std::string utf8;
        for (char32_t ch : page.text[i]) appendUtf8(utf8, ch);
        cairo_move_to(cr, left, top + static_cast<double>(i) * linePitch + baselineDrop);
        cairo_show_text(cr, utf8.c_str());
      }
      cairo_show_page(cr);
      continue;
    }
    const ScreenPicture& picture = page.picture;
    // The copy below reads 640 * 350 = 224000 pixels, so a picture of another size fails the whole
    // job.
    if (picture.rgb.size() != static_cast<std::size_t>(width) * height) {
      ok = false;
      break;
    }
    cairo_pdf_surface_set_size(surface, longSide, shortSide);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      ok = false;
      break;
    }
    // Cairo requires a flush before its pixels are written directly and mark_dirty after.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
      // The stride is in bytes and may exceed the pixels' own width, so each row is located
      // through it.
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width; ++x) row[x] = picture.rgb[y * width + x] & 0xFFFFFF;
    }
    cairo_surface_mark_dirty(image);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    // About 1.09 points across and 1.50 down for a pixel, which stretches 640 x 350 to 4:3.
    cairo_scale(cr, w / width, h / height);
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
    cairo_show_page(cr);
  }
  return finish(cr, surface) && ok;
}

bool textJobPdf(const std::vector<PrintedPage>& pages, const std::string& title, std::string& pdf) {
  std::vector<DocumentPage> document(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) document[i].text = pages[i];
  return pagesPdf(document, title, pdf);
}

bool pictureJobPdf(const std::vector<ScreenPicture>& pictures, const std::string& title,
                   std::string& pdf) {
  std::vector<DocumentPage> document(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    document[i].isPicture = true;
    document[i].picture = pictures[i];
  }
  return pagesPdf(document, title, pdf);
}

}  // namespace pc
