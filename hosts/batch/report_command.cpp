// report: the printed report, the graph and the further fits, as one PDF.
#include "hosts/batch/commands.h"

int reportCommand(const CommandLine&) { return refuse("report is not made yet"); }
