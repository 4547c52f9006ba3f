#include "printing/capture.h"

#include <string>

#include "graph/graph_labels.h"
#include "platform/commands.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/line_input.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"

namespace {

bool renaming = false;
// The name is being asked again after a failed rename: an empty answer then
// gives up, and the picture is dropped.
bool askingAgain = false;
int failure = 0;
// The failure was the capture tool's: the hot key was pressed, but the picture
// could not be written.
bool notWritten = false;

// What went wrong, in the program's words (CP437).
std::string troubleText(int errorNumber) {
  if (notWritten)
    return std::string("No se pudo escribir la imagen: ") + pc::errorText(errorNumber);
  switch (errorNumber) {
    case pc::err::fileNotFound: return "No se ha capturado la pantalla";
    case pc::err::fileAlreadyExists: return "Ya existe un archivo con ese nombre";
    case pc::err::badFileName: return "Ese nombre de archivo no es v\xA0lido";  // á
    case pc::err::pathNotFound: return "No existe ese directorio";
    default:
      return "No se pudo dar ese nombre a la imagen (error " + std::to_string(errorNumber) + ")";
  }
}

// The capture's failure report: the message on row 23, a key, then the name
// again, or the graph menu when no picture was made.
Screen captureTrouble() {
  pc::blankRows(23, 24);  // a long name may have run onto row 24
  pc::locate(23, 1);
  pc::printText(troubleText(failure) + ". Pulse una tecla", pc::Then::nothing);
  pc::waitForKey();
  pc::blankRows(23, 23);
  if (notWritten || failure == pc::err::fileNotFound) return {graphMenu};
  askingAgain = true;
  return {captureNamePrompt};
}

}  // namespace

Screen capture() {
  pc::viewport(210, 3, 580, 45, 0, 0);     // the menu box and its shadow go
  printLabel(1, 1, std::string(13, ' '));  // and the data file's name
  printScreenTitles();
  pc::locate(23, 1);
  pc::printText("presione <ALT>+<MAYUSCULA>+<F9>");
  // The capture tool writes this run's picture when its hot key is pressed;
  // that key, or any other, ends the wait. Only a picture written during this
  // wait is handed over: one left by an earlier press is removed first.
  pc::forgetCapture();
  pc::waitForKey();
  askingAgain = false;
  // The key was pressed but the picture could not be written: said as such.
  notWritten = pc::captureWriteError() != 0;
  if (notWritten) {
    failure = pc::captureWriteError();
    return {captureTrouble};
  }
  return {captureNamePrompt};
}

Screen captureNamePrompt() {
  pc::locate(23, 1);
  pc::printText(std::string(31, ' '));
  pc::locate(23, 1);
  const std::string captureName = pc::inputText("Nombre del archivo capturado: ", pc::Mark::none);
  if (askingAgain && captureName.empty()) {
    askingAgain = false;
    pc::forgetCapture();
    return {graphMenu};
  }
  // Nothing typed is no name: the picture would become the hidden file
  // ".wpg". Refused as the PC refuses a bad name, and asked again.
  if (captureName.empty()) return captureFailed(pc::err::badFileName);
  renaming = true;
  pc::renameFile(pc::capturePicture(), captureName + ".wpg");  // never replaces a file
  renaming = false;
  askingAgain = false;
  return {graphMenu};
}

bool captureRenameInProgress() { return renaming; }

Screen captureFailed(int errorNumber) {
  renaming = false;
  notWritten = false;
  failure = errorNumber;
  return {captureTrouble};
}
