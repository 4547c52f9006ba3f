// A print job that fails keeps the data set: while the report or the screen
// print hands its job to the printer, a failure (a folder where no document
// can be made or written, no number left for one) goes to printFailed(), which
// says so and goes back to the graph, instead of the main menu emptying the
// data set.
#pragma once
#include "screens.h"

// Before the first byte of a job goes to the printer.
void beginPrinting();
// The job is ended there and then, so that its document is written while a
// failure is still the job's.
void endPrinting();

bool printInProgress();
Screen printFailed(int errorNumber);
