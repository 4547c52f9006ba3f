#include "hosts/common/hosted_run.h"

#include <cstdio>

#include "flow/dispatcher.h"
#include "platform/errors.h"
#include "platform/printer.h"

int runHostedProgram(const char* hostName, bool& ended) {
  int status;
  ended = false;
  try {
    status = runProgram();
    ended = true;
  } catch (const pc::EndOfRun&) {
    status = pendingExitStatus();
  }
  try {
    pc::endPrintJob();
  } catch (const pc::Failure& failure) {
    std::fprintf(stderr, "%s: the last print job was lost: %s\n", hostName,
                 pc::errorText(failure.number));
  }
  if (unhandledErrorNumber() != 0)
    std::fprintf(stderr, "%s: %s\n", hostName, pc::errorText(unhandledErrorNumber()));
  return status;
}
