// The one place where the failures of the platform's operations go once the
// main menu has been shown (the dispatcher calls it).
#include "flow/failure_handler.h"

#include "files/load_save.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "printing/capture.h"
#include "printing/print_job.h"
#include "screens.h"

Screen handleFailure(int errorNumber) {
  // A capture whose rename fails stays with the graph (printing/capture.cpp).
  if (captureRenameInProgress()) return captureFailed(errorNumber);
  // A save that fails keeps the data set: the save dialogue asks for the name
  // again instead of the main menu emptying it.
  if (saveInProgress()) return saveFailed(errorNumber);
  // So does a print job that fails: its error is shown and the graph comes
  // back.
  if (printInProgress()) return printFailed(errorNumber);
  if (errorNumber == pc::err::fileNotFound) {
    // The screen is left as it is: the listing and the last answer stay.
    pc::locate(15, 20);
    pc::printText(" Esta ficha no existe");
    pc::waitForKey();
    return {loadNamePrompt};
  }
  return {mainMenu};  // which closes any open file and empties the data set
}
