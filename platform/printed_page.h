// What a print job puts on paper, whatever makes the document of it: the text
// of a job laid out in pages as the printer feeds them, and the pictures of a
// screen print.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

constexpr int printerColumns = 80;
constexpr int printerLinesPerPage = 64;

// A page of printed text: up to printerLinesPerPage lines of printerColumns
// characters each (shorter when blanks end them).
using PrintedPage = std::vector<std::u32string>;

// What the printer makes of the bytes of a text job: printable codes go in at
// the print head; CR returns it to column 1, LF starts a new line (at column 1),
// FF a new page, BS steps back, TAB advances to the next multiple of 8; other
// control codes print nothing. A line full at 80 columns goes on on the next
// line; a page full at printerLinesPerPage lines goes on on the next page. A
// character printed where one already stands replaces it.
std::vector<PrintedPage> layOutTextJob(std::string_view cp437);

// One screen print: 640 x 350 colours 0xRRGGBB, top row first.
struct ScreenPicture {
  std::vector<std::uint32_t> rgb;
};

// A mark of a drawing on a landscape A4 page, in points from its top left
// corner (841.89 x 595.276): a path through `xy` (x0, y0, x1, y1...), its
// line `width` wide (dashed in dashes `dash` long where that is above 0),
// closed and filled when `filled`; or a text in UTF-8, `size` points high,
// whose baseline starts at (x, y) when `align` is 0, is centred on x at 0.5
// and ends at x at 1, read upwards when `upright`. Colours are 0xRRGGBB.
struct DrawnMark {
  enum class Kind { path, text } kind = Kind::path;
  std::vector<double> xy;
  double width = 0.5, dash = 0;
  bool filled = false;
  std::string text;
  double x = 0, y = 0, size = 10, align = 0;
  bool upright = false;
  std::uint32_t rgb = 0;
};

// A page drawn as vector graphics, its marks painted in their order.
using Drawing = std::vector<DrawnMark>;
constexpr double drawingWidth = 841.890, drawingHeight = 595.276;

// A page of a document that holds printed text and screen prints in one (a
// report with its graph): a text page, a picture page when `isPicture`, or a
// drawing (landscape) when `isDrawing`.
struct DocumentPage {
  bool isPicture = false;
  PrintedPage text;
  ScreenPicture picture;
  bool isDrawing = false;
  Drawing drawing;
};

inline DocumentPage textPage(PrintedPage text) {
  DocumentPage page;
  page.text = std::move(text);
  return page;
}
inline DocumentPage picturePage(ScreenPicture picture) {
  DocumentPage page;
  page.isPicture = true;
  page.picture = std::move(picture);
  return page;
}
inline DocumentPage drawingPage(Drawing drawing) {
  DocumentPage page;
  page.isDrawing = true;
  page.drawing = std::move(drawing);
  return page;
}

}  // namespace pc
