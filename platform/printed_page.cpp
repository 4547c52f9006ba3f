/*
 * Walks the job's bytes once, with a line and a column counted from 0 as the print head, and
 * writes into the last page. Pages and lines grow only as far as a character lands, and trailing
 * blanks are cut at the end.
 */
#include "platform/printed_page.h"

#include "platform/cp437.h"

namespace pc {

std::vector<PrintedPage> layOutTextJob(std::string_view bytes) {
  std::vector<PrintedPage> pages(1);
  std::size_t line = 0;
  int column = 0;
  auto newLine = [&] {
    column = 0;
    if (++line >= static_cast<std::size_t>(printerLinesPerPage)) {
      pages.emplace_back();
      line = 0;
    }
  };
  for (char byte : bytes) {
    const auto code = static_cast<std::uint8_t>(byte);
    switch (code) {
      case '\r': column = 0; continue;
      case '\n': newLine(); continue;
      case '\f':
        pages.emplace_back();
        line = 0;
        column = 0;
        continue;
      case '\b':
        if (column > 0) --column;
        continue;
      case '\t':
        // From column 3 to 8; from 75 to 80, which is past the edge and so starts a new line.
        column = (column / 8 + 1) * 8;
        if (column >= printerColumns) newLine();
        continue;
      default: break;
    }
    if (code < 32 || code == 127) continue;
    // Wrapping only when another character comes keeps a full line followed by CR LF from leaving
    // an empty line.
    if (column >= printerColumns) newLine();
    PrintedPage& page = pages.back();
    if (page.size() <= line) page.resize(line + 1);
    std::u32string& text = page[line];
    if (text.size() <= static_cast<std::size_t>(column)) text.resize(column + 1, U' ');
    text[column] = cp437ToUnicode(code);
    ++column;
  }
  // Paper fed on past the last character (a page feed, or the line feed that
  // fills a page) leaves no empty page behind.
  while (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  for (PrintedPage& page : pages)
    for (std::u32string& text : page)
      while (!text.empty() && text.back() == U' ') text.pop_back();
  return pages;
}

}  // namespace pc
