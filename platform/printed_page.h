// What a print job puts on paper, whatever makes the document of it: the text
// of a job laid out in pages as the printer feeds them, and the pictures of a
// screen print.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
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

// A page of a document that holds printed text and screen prints in one (a
// report with its graph): a text page, or a picture page when `isPicture`.
struct DocumentPage {
  bool isPicture = false;
  PrintedPage text;
  ScreenPicture picture;
};

}  // namespace pc
