// The page's print backend (platform/print_backend.h): every print job becomes
// an HTML document, "impresion-001.html" and so on, which the page hands to the
// browser's print dialog (a real printer, or "Save as PDF"). Text is printed as
// text, so it can be searched and copied: each page a <pre> of its 64 lines of
// 80 columns on A4 portrait. A screen print is the picture as it prints on
// paper (paper_picture.h), a PNG at the screen's 4:3 shape on an A4 landscape
// page. The printer numbers, names and writes the documents as it does PDFs.
#pragma once
#include "platform/print_backend.h"

extern const pc::PrintBackend htmlPrintBackend;
