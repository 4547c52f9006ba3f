// Stand-ins until these screens are written.
#include "fit/fit_screens.h"
#include "flow/flow.h"
FitOutcome computeFit() { return FitOutcome::NoLine; }
// Leads straight to mainMenu without calling computeFit; the menu empties the data set as it
// opens.
Screen fit() { return {mainMenu}; }
Screen showFitScreen(FitOutcome) { return {mainMenu}; }
void printFitResults() {}
Screen showResultsMenu() { return {mainMenu}; }
Screen handleResultsKey(const std::string&) { return {mainMenu}; }
