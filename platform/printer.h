// The printer on the first parallel port. Bytes (CP437, CR LF line ends) make a
// print job; a job ends when the program next waits for input, or ends.
//
// Every job becomes a document in the program's folder (folder.h), "impresion-001.pdf",
// "impresion-002.pdf" and so on up to "impresion-999.pdf" (the ending is the
// print backend's: ".html" in the browser): the number after the highest one
// there, and a name that is never an existing file's. The document is written
// without a name and named once complete, so it is there whole or not at all.
// A text job is laid out as the printed page; a screen print is the screen's
// picture as it prints on paper (paper_picture.h) on a landscape page. The
// document itself is made by the print backend (print_backend.h). When the
// machine has a default print queue (`lpstat -d` names one), the document is
// also handed to it with `lp`; whatever those two tools do, the program goes
// on.
#pragma once
#include <string>
#include <string_view>

namespace pc {

// Bytes sent to the printer, in the job now being printed. The first bytes of
// a job find the printer not ready when its document cannot be created, or
// when the print backend cannot be loaded: error 25 (device fault), and the
// bytes are not printed; when the folder holds "impresion-999.pdf" already, no
// name is left: error 27 (out of paper).
void printerWrite(std::string_view bytes);

// The screen as it stands goes to the printer as a picture (what "prinpant"
// does). A text job in progress is ended first. Error 25 as for printerWrite.
void printScreen();

// The job in progress, if any, is complete and its document is written. Called
// by the platform when the program waits for input, and by the hosts when the
// program ends. A document that cannot be written raises error 57 (device I/O
// error), one for which no number is left error 27; nothing of it is left
// behind.
void endPrintJob();

// A host sees the documents written, and turns the print queue off, through
// host.h (printedDocuments(), lastPrintedDocument(), setPrintQueueUse()); one
// that takes each document itself (HostFeature::documents) has none written
// in the folder.

}  // namespace pc
