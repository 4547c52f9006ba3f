#include "platform/host.h"

#include <cstdio>

namespace pc {
namespace {

// The host in force when none is: nobody types, nothing is shown, a notice
// goes to standard error.
class NoHost final : public Host {
 public:
  void inputWanted(bool) override {}
  void present() override {}
  void showNotice(const Notice& notice) override {
    std::fprintf(stderr, "ajuste: %s\n", notice.logged.c_str());
  }
  void beforeExit(bool) override {}
  bool has(HostFeature) const override { return false; }
};

NoHost noHost;
Host* installed = &noHost;

}  // namespace

void Host::pointerPlaced(int, int) {}
void Host::commandRun(std::string_view) {}
void Host::printerBytes(std::string_view) {}
bool Host::documentMade(std::string_view, std::string_view) { return false; }

void installHost(Host& host) { installed = &host; }
void installNoHost() { installed = &noHost; }
Host& host() { return *installed; }

}  // namespace pc
