// The load dialogue, which lists the data files and reads one into the data
// set, and the save dialogue, which asks whether and under which name the data
// set is to be written.
#include "files/load_save.h"

#include <string>

#include "files/data_file.h"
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

// The one-pixel frame around the save question's green box: bright white.
constexpr int saveBoxBorder = 15;

// Set while the save dialogue opens and writes its file; a failure in that time
// goes back to the dialogue's name prompt instead of the main menu.
bool writingDataFile = false;

std::string fullName() { return dataSet.dataFileName + ".dmn"; }

// The save dialogue's last step: out of the program when leaving it, back to
// the graph otherwise.
Screen saveDialogueEnd() {
  if (dataSet.saveCaller == saveCallerLeaving) return endOfProgram;
  dataSet.saveCaller = saveCallerNone;
  return {graphDrawing};
}

Screen saveWriting();

Screen saveNamePrompt() {
  pc::locate(20, 36);
  pc::printText("   ");
  pc::locate(20, 20);
  dataSet.dataFileName = pc::inputText("NOMBRE ARCHIVO:");
  if (dataSet.dataFileName.empty()) return {graphDrawing};  // nothing written
  return {saveWriting};
}

Screen saveWriting() {
  writingDataFile = true;
  pc::openForWriting(fullName());  // a file of that name is replaced
  writeDataFile(dataSet);
  writingDataFile = false;
  dataSet.pointsUnsaved = 0;
  pc::locate(15, 20);
  pc::printText(" GUARDADO");
  return saveDialogueEnd();
}

}  // namespace

bool saveInProgress() { return writingDataFile; }

// The file was not written: whatever was begun is abandoned (the old file of
// that name stays as it was), the error is shown until a key is pressed, and
// the name is asked again with the data set as it was.
Screen saveFailed(int errorNumber) {
  writingDataFile = false;
  pc::closeFiles();
  pc::blankRows(15, 24);  // the name typed, a "Redo from start" too
  pc::locate(15, 20);
  pc::printText(pc::errorText(errorNumber));
  pc::waitForKey();
  pc::blankRows(15, 24);
  return {saveNamePrompt};
}

Screen loadDialogue() {
  pc::resetViewport();
  pc::clearScreen();
  pc::runCommand("dir.dmn/w");  // the listing stays on the screen
  return {loadNamePrompt};
}

Screen loadNamePrompt() {
  pc::locate(22, 10);
  dataSet.dataFileName = pc::inputText("Nombre Fichero: ");
  if (dataSet.dataFileName.empty()) return {mainMenu};
  pc::openForReading(fullName());  // a missing file: error 53, the failure handler
  readDataFile(dataSet);
  dataSet.pointsUnsaved = 0;
  pc::printText("oK");  // at row 23, column 1, where the name input left the cursor
  // Fields that were no number read as 0; the user is told, so that a later
  // save does not turn them into zeros unseen.
  if (const int unreadable = pc::unreadableFileNumbers(); unreadable > 0) {
    pc::printText(unreadable == 1
                      ? std::string("Hay 1 valor que no es un n\xA3mero")  // ú
                      : "Hay " + std::to_string(unreadable) + " valores que no son n\xA3meros",
                  pc::Then::nothing);
    pc::printText("; se leen como 0. Pulse una tecla", pc::Then::nothing);
    pc::waitForKey();
  }
  dataSet.skipRangeEntry = 1;
  return {tableStep};
}

Screen saveDialogue() {
  dataSet.saveOffered = 1;
  pc::resetViewport();
  pc::clearScreen();
  pc::viewport(1, 1, 280, 40, 2, saveBoxBorder);
  pc::locate(2, 2);
  const std::string answer = pc::inputText("Desea Guardar el Archivo (s/n)");
  if (answer == "S" || answer == "s") return {saveNamePrompt};
  if (answer == "n" || answer == "N") {
    pc::clearScreen();  // the box, which is the viewport
    return endOfProgram;
  }
  return saveDialogueEnd();
}
