/*
 * Holds the hub of the program and its way out. mainMenu starts each visit with an empty data set,
 * and tableStep asks for titles before it lists a table that has none. leaving goes to the save
 * dialogue, or to farewell once saveOffered is set, and farewell ends the chain with endOfProgram.
 */
#include "flow/dispatcher.h"
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/table_listing.h"

using pc::locate;
using pc::printText;

Screen mainMenu() {
  clearDataSet();
  installFailureHandler();
  pc::resetViewport();
  pc::clearScreen();
  pc::viewport(210, 110, 410, 210, 2, 0);  // the green shadow
  pc::viewport(200, 100, 400, 200, 3, 0);  // the cyan box, in force while the menu waits
  pc::colour(3, 0);
  locate(9, 28);
  printText(" MENU PRINCIPAL ");
  locate(11, 28);
  printText(" [B]uscar Ficheros ");
  locate(13, 28);
  printText(" Fichero [N]uevo ");
  locate(22, 10);
  printText(" QUELTRA por Vostrelan 1992");
  for (;;) {
    const std::string key = pc::inkey();
    if (key == "n" || key == "N") return {dataEntry};
    if (key == "b" || key == "B") return {loadDialogue};
    if (pc::isEsc(key)) return {informationQuestion};
  }
}

Screen tableStep() {
  pc::resetViewport();
  // The listing restarts at its first page on each entry, also when the results menu leads back
  // here.
  listingPageNumber = 1;
  listingPageOffset = 0;
  if (dataSet.ordinateTitle.empty()) {
    dataSet.titlesFirst = 1;
    return {titlesEntry};
  }
  return {tableListing};
}

Screen leaving() {
  pc::viewport(0, 0, 639, 329, 0, 0);
  pc::clearScreen();
  if (isSet(dataSet.saveOffered)) return {farewell};
  dataSet.saveCaller = saveCallerLeaving;
  return {saveDialogue};
}

Screen farewell() {
  locate(10, 10);
  printText("GRACIAS POR HABERNOS ELEGIDO!!");
  pc::waitForKey();
  return endOfProgram;
}
