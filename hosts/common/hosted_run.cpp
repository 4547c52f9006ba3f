#include "hosts/common/hosted_run.h"

#include <string>

#include "flow/dispatcher.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "platform/commands.h"
#include "platform/errors.h"
#include "platform/printer.h"

namespace {

// The host as the run drives it: the print notice is given each time input
// is wanted, before the host takes it, so that no host can leave it out.
class RunningHost final : public pc::Host {
 public:
  explicit RunningHost(pc::Host& host) : host(host) {}
  void inputWanted(bool lineInput) override {
    printNotice();
    host.inputWanted(lineInput);
  }
  void present() override { host.present(); }
  void showNotice(const pc::Notice& notice) override { host.showNotice(notice); }
  void beforeExit(bool ended) override { host.beforeExit(ended); }
  bool has(pc::HostFeature feature) const override { return host.has(feature); }
  void pointerPlaced(int x, int y) override { host.pointerPlaced(x, y); }
  void commandRun(std::string_view line) override { host.commandRun(line); }
  void printerBytes(std::string_view bytes) override { host.printerBytes(bytes); }
  bool documentMade(std::string_view suffix, std::string_view document) override {
    return host.documentMade(suffix, document);
  }

 private:
  pc::Host& host;
};

}  // namespace

int runHostedProgram(pc::Host& host, void (*keepPoints)()) {
  RunningHost running(host);
  pc::installHost(running);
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
  if (stopped && keepPoints) keepPoints();
  // The PC's own error text, as the program would have shown it.
  if (unhandledErrorNumber() != 0) {
    const std::string why = pc::errorText(unhandledErrorNumber());
    giveNotice({why, why});
  }
  host.present();
  host.beforeExit(ended);
  pc::installHost(host);
  return status;
}
