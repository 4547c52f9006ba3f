#include "platform/commands.h"
#include "platform/display.h"
#include "screens.h"
#include "table/data_set.h"

Screen startUp() {
  // The capture tool and the printer driver stay resident for the whole run.
  pc::runCommand("grab");
  pc::runCommand("printer");
  clearDataSet();
  pc::clearScreen();
  pc::setMode();
  pc::colour(2, 0);
  return {titleScreen};
}
