// The results screen: the five sums and the results of the last fit, what the
// fit could not compute, and the menu that leads to the graph, back to the
// table, to the main menu or out of the program.
#include "fit/results_screen.h"

#include <string>

#include "fit/compute_fit.h"
#include "platform/display.h"
#include "platform/keys.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"

using pc::locate;
using pc::printNumber;
using pc::printText;
using pc::Then;

namespace {

void printLabelled(const char* label, float value) {
  printText(label, Then::nothing);
  printNumber(value);
}

// The green box with its cyan shadow, the prompt at row 21, column 30, and the
// short pause before the keyboard is read. The box's viewport stays set.
void drawMenuBox(const char* prompt) {
  pc::colour(1, 0);
  pc::viewport(290, 3, 580, 45, 0, 0);  // empties a strip at the top right
  pc::clearScreen();
  pc::viewport(160, 270, 610, 310, 3, 0);  // the cyan shadow
  pc::viewport(150, 260, 600, 300, 2, 0);  // the green box
  pc::colour(15, 0);
  locate(21, 30);
  printText(prompt);
  // 1000 empty counting steps; volatile keeps the count from being optimised out.
  volatile float count = 1;
  while (count <= 1000) count = count + 1;
}

std::string nextKey() {
  for (;;) {
    std::string key = pc::inkey();
    if (!key.empty()) return key;
  }
}

Screen backToTable() {
  dataSet.skipRangeEntry = 1;
  dataSet.listingThenFit = 0;
  return {tableStep};
}

// Prints the four results from the cursor on.
void printFitResults() {
  printLabelled("pendiente (M)=", dataSet.m);
  printText("");
  printLabelled("ordenada en el origen (N)=", dataSet.n);
  printText("");
  printLabelled("error de la pendiente=", dataSet.slopeError);
  printText("");
  printLabelled("error de la ordenada en el origen=", dataSet.interceptError);
  printText("");
}

// Shows the results of a fit that ended with `outcome`, then its menu.
// Texts in CP437: \xFD ², \xEC ∞, \xA0 á.
Screen showFitScreen(FitOutcome outcome) {
  pc::resetViewport();
  pc::clearScreen();
  printText("");
  if (outcome == FitOutcome::BeyondSingle) {
    // No sum or result to show: say why, and lead to the table so that the
    // points can be corrected (or kept and saved on leaving).
    locate(9, 1);
    pc::colour(12);
    printText("Los datos exceden el rango de la precision simple; repase la TABLA");
    printText("");
    printText(
        "En estas condiciones NO ser\xA0 posible dibujar el gr\xA0"
        "fico. ");
    return {showTableOnlyMenu};
  }
  printLabelled(" P=", dataSet.P);
  printLabelled(" Q=", dataSet.Q);
  printLabelled(" R=", dataSet.R);
  printLabelled(" S=", dataSet.S);
  printLabelled(" T=", dataSet.T);
  if (outcome == FitOutcome::NoLine) {
    printText("");
    printText("");
    printText("El valor RN-P\xFD es igual a 0 por lo tanto el calculo da como resultado");
    printText("");
    printText("M=\xEC  N=\xEC  r=\xEC");
    printText("");
    printText(
        "En estas condiciones NO ser\xA0 posible dibujar el gr\xA0"
        "fico. ");
    printText("Posiblemente exista un error, repase la TABLA");
    pc::waitForKey();
    return {mainMenu};
  }
  locate(10, 10);
  printFitResults();
  switch (outcome) {
    case FitOutcome::NoCorrelation:
      printText(
          "El termino NT-Q\xFD"
          "es igual a 0 por lo tanto el coeficiente de correlacion es");
      printText(" r=\xEC");
      break;
    case FitOutcome::NegativeUnderRoot:
      // One row only: the menu box covers the lower part of row 19 from
      // column 19 on.
      pc::colour(12);
      if (lastFitWorkingValues().D < 0)
        printText(
            "El valor RN-P\xFD es negativo por redondeo, por lo tanto r no se puede calcular");
      else
        printText(
            "El termino NT-Q\xFD es negativo por redondeo, por lo tanto r no se puede calcular");
      break;
    default:  // Complete
      printLabelled("coeficiente de correlacion (r)=", dataSet.r);
      break;
  }
  return {showResultsMenu};
}

}  // namespace

Screen fit() { return showFitScreen(computeFit()); }

Screen showResultsMenu() {
  drawMenuBox("Teclee [C]ontinuar, [S]alir, [T]abla ");
  return handleResultsKey(nextKey());
}

Screen handleResultsKey(const std::string& firstKey) {
  for (std::string key = firstKey;; key = nextKey()) {
    if (pc::isEsc(key)) return {mainMenu};
    if (key == "s" || key == "S") return {leaving};
    if (key == "c" || key == "C") return {rangeEntry};
    if (key == "t" || key == "T") return backToTable();
  }
}

Screen showTableOnlyMenu() {
  drawMenuBox("Teclee [S]alir, [T]abla ");
  for (;;) {
    const std::string key = nextKey();
    if (pc::isEsc(key)) return {mainMenu};
    if (key == "s" || key == "S") return {leaving};
    if (key == "t" || key == "T") return backToTable();
  }
}
