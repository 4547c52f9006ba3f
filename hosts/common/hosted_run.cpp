#include "hosts/common/hosted_run.h"

#include <cstdio>
#include <string>

#include "files/recovery.h"
#include "flow/dispatcher.h"
#include "platform/commands.h"
#include "platform/errors.h"
#include "platform/printer.h"

namespace {

void savePointsOnStop(const char* hostName) {
  int errorNumber = 0;
  const std::string name = saveUnsavedPoints(errorNumber);
  if (!name.empty())
    std::fprintf(stderr, "%s: the points not yet saved were saved to %s\n", hostName, name.c_str());
  else if (errorNumber != 0)
    std::fprintf(stderr, "%s: the points not yet saved could not be saved: %s\n", hostName,
                 pc::errorText(errorNumber));
}

}  // namespace

int runHostedProgram(const char* hostName, bool& ended, OnStop onStop) {
  int status;
  ended = false;
  try {
    status = runProgram();
    ended = true;
  } catch (const pc::EndOfRun&) {
    status = pendingExitStatus();
    if (onStop == OnStop::savePoints) savePointsOnStop(hostName);
  }
  try {
    pc::endPrintJob();
  } catch (const pc::Failure& failure) {
    std::fprintf(stderr, "%s: the last print job was lost: %s\n", hostName,
                 pc::errorText(failure.number));
  }
  pc::leaveCapturePicture();
  if (unhandledErrorNumber() != 0)
    std::fprintf(stderr, "%s: %s\n", hostName, pc::errorText(unhandledErrorNumber()));
  return status;
}
