#include "hosts/common/hosted_run.h"

#include <cstdio>
#include <string>

#include "flow/dispatcher.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "hosts/common/recovery_on_close.h"
#include "platform/commands.h"
#include "platform/errors.h"
#include "platform/printer.h"

int runHostedProgram(const char* hostName, bool& ended, OnStop onStop) {
  nameHostForNotices(hostName);
  int status;
  ended = false;
  bool stopped = false;
  try {
    status = runProgram();
    ended = true;
  } catch (const pc::EndOfRun&) {
    status = pendingExitStatus();
    stopped = true;
  }
  try {
    pc::endPrintJob();
  } catch (const pc::Failure& failure) {
    std::fprintf(
        stderr, "%s: %s\n", hostName,
        fillIn(_("the last print job was lost: {0}"), {pc::errorText(failure.number)}).c_str());
  }
  printNotice();  // the last job, completed as the run ended
  pc::leaveCapturePicture();
  // Last, since the points may have to go to another folder than the
  // program's, where nothing else of the run belongs.
  if (stopped && onStop == OnStop::savePoints) keepPointsOnClose();
  if (unhandledErrorNumber() != 0)
    std::fprintf(stderr, "%s: %s\n", hostName, pc::errorText(unhandledErrorNumber()));
  return status;
}
