/*
 * Builds one self-contained HTML document per print job, from text pages or from screen pictures,
 * and offers both builders through a single PrintBackend record. Each builder gathers its body
 * markup page by page, then htmlDocument wraps it with the style sheet for that kind of job. The
 * style sheets break the page after each block but the last, so no blank sheet trails the job.
 */
#include "hosts/web/html_print_backend.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "hosts/web/page.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/printed_page.h"

namespace {

// Six lines to the inch and 80 columns in the width an A4 page leaves.
constexpr char textCss[] =
    "@page { size: A4 portrait; margin: 0.5in; }\n"
    "body { margin: 0; }\n"
    "pre { font-family: \"DejaVu Sans Mono\", \"Liberation Mono\", \"Courier New\", monospace;\n"
    "  font-size: 10.8pt; line-height: 12pt; margin: 0; break-after: page; }\n"
    "pre:last-child { break-after: auto; }\n";

// The picture as large as fits at 4:3, its pixels sharp.
constexpr char pictureCss[] =
    "@page { size: A4 landscape; margin: 0.5in; }\n"
    "body { margin: 0; }\n"
    "img { display: block; margin: 0 auto; width: 697pt; height: 522pt;\n"
    "  image-rendering: pixelated; break-after: page; }\n"
    "img:last-child { break-after: auto; }\n";

std::string htmlDocument(const std::string& title, const char* css, const std::string& body) {
  return "<!doctype html>\n<html lang=\"es\"><head><meta charset=\"utf-8\"><title>" + title +
         "</title>\n<style>\n" + css + "</style></head>\n<body>\n" + body + "</body></html>\n";
}

// In element text only these three can be read as markup; quotes matter only inside attributes.
void appendEscaped(std::string& out, char32_t ch) {
  switch (ch) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    default: pc::appendUtf8(out, ch);
  }
}

bool textDocument(const std::vector<pc::PrintedPage>& pages, const std::string& title,
                  std::string& document) {
  std::string body;
  for (const pc::PrintedPage& page : pages) {
    body += "<pre>";
    for (const std::u32string& line : page) {
      for (char32_t ch : line) appendEscaped(body, ch);
      body += '\n';
    }
    body += "</pre>\n";
  }
  document = htmlDocument(title, textCss, body);
  return true;
}

bool pictureDocument(const std::vector<pc::ScreenPicture>& pictures, const std::string& title,
                     std::string& document) {
  std::string body;
  std::vector<std::uint8_t> rgba;
  for (const pc::ScreenPicture& picture : pictures) {
    // ajustePngDataUrl gets a bare pointer and no size, so a picture of any other pixel count is
    // refused first. `document` is assigned only after the loop, so a failure leaves it untouched.
    if (picture.rgb.size() != static_cast<std::size_t>(pc::screenWidth) * pc::screenHeight)
      return false;
    rgba.clear();
    // The colour's low 24 bits are red, green, blue: 0xAA5500 gives the bytes AA, 55, 00, then FF
    // for opaque.
    for (std::uint32_t c : picture.rgb)
      rgba.insert(rgba.end(),
                  {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                   static_cast<std::uint8_t>(c), 0xFF});
    char* url = ajustePngDataUrl(rgba.data());
    if (!url) return false;
    body += std::string("<img alt=\"pantalla\" src=\"") + url + "\">\n";
    // The URL is this function's to free, once its text is in `body`.
    std::free(url);
  }
  document = htmlDocument(title, pictureCss, body);
  return true;
}

}  // namespace

const pc::PrintBackend htmlPrintBackend{pc::printBackendVersion, ".html", textDocument,
                                        pictureDocument};
