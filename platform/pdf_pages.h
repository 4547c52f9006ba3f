// The pages of a print job as a PDF document. A text job is laid out as the
// printer puts it on paper (80 columns of a monospace face that has the
// box-drawing characters, the CP437 text kept as Unicode so it can be searched
// and copied); a screen print is the 640 x 350 picture itself, one picture a
// landscape page, shown at the screen's 4:3 shape with sharp pixels.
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

// The PDF of a text job; false (and `pdf` unspecified) when it cannot be made.
bool textJobPdf(const std::vector<PrintedPage>& pages, const std::string& title, std::string& pdf);

// One screen print: 640 x 350 colours 0xRRGGBB, top row first.
struct ScreenPicture {
  std::vector<std::uint32_t> rgb;
};

// The PDF of a picture job, one landscape page a picture.
bool pictureJobPdf(const std::vector<ScreenPicture>& pictures, const std::string& title,
                   std::string& pdf);

}  // namespace pc
