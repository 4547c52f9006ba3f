#include "hosts/common/hosted_run.h"

#include <string>

#include "flow/dispatcher.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "hosts/common/recovery_on_close.h"
#include "platform/commands.h"
#include "platform/errors.h"
#include "platform/printer.h"

int runHostedProgram(pc::Host& host) {
  pc::installHost(host);
  int status;
  bool ended = false;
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
    giveNotice(
        messageNotice(N_("the last print job was lost: {0}"), {pc::errorText(failure.number)}));
  }
  printNotice();  // the last job, completed as the run ended
  pc::leaveCapturePicture();
  // Last, since the points may have to go to another folder than the
  // program's, where nothing else of the run belongs.
  if (stopped && host.has(pc::HostFeature::close)) keepPointsOnClose();
  // The PC's own error text, as the program would have shown it.
  if (unhandledErrorNumber() != 0) {
    const std::string why = pc::errorText(unhandledErrorNumber());
    giveNotice({why, why});
  }
  host.present();
  host.beforeExit(ended);
  return status;
}
