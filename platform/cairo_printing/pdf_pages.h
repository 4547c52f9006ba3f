// The pages of a print job as a PDF document, made with cairo. A text job is
// laid out as the printer puts it on paper (80 columns of a monospace face that
// has the box-drawing characters, the CP437 text kept as Unicode so it can be
// searched and copied); a screen print is the 640 x 350 picture itself, one
// picture a landscape page, shown at the screen's 4:3 shape with sharp pixels.
#pragma once
#include <string>
#include <vector>

#include "platform/printed_page.h"

namespace pc {

// The PDF of a text job; false (and `pdf` unspecified) when it cannot be made.
bool textJobPdf(const std::vector<PrintedPage>& pages, const std::string& title, std::string& pdf);

// The PDF of a picture job, one landscape page a picture.
bool pictureJobPdf(const std::vector<ScreenPicture>& pictures, const std::string& title,
                   std::string& pdf);

// The PDF of text and picture pages in their order: each text page as in a
// text job (portrait), each picture as in a picture job (landscape).
bool pagesPdf(const std::vector<DocumentPage>& pages, const std::string& title, std::string& pdf);

}  // namespace pc
