// A host for unit tests made of plain functions, one for each thing a test
// wants to see or do; what is not given does nothing. It types when it has
// inputWanted and takes documents when it has documentMade.
#pragma once
#include <cstdio>
#include <string_view>

#include "platform/host.h"

struct TestHooks {
  void (*inputWanted)(bool lineInput) = nullptr;
  void (*pointerPlaced)(int x, int y) = nullptr;
  void (*commandRun)(std::string_view cp437Line) = nullptr;
  void (*printerBytes)(std::string_view bytes) = nullptr;
  // Without it, notices go to standard error.
  void (*noticeGiven)(const pc::Notice& notice) = nullptr;
  bool (*documentMade)(std::string_view suffix, std::string_view document) = nullptr;
};

class HooksHost final : public pc::Host {
 public:
  TestHooks hooks;

  void inputWanted(bool lineInput) override {
    if (hooks.inputWanted) hooks.inputWanted(lineInput);
  }
  void present() override {}
  void showNotice(const pc::Notice& notice) override {
    if (hooks.noticeGiven)
      hooks.noticeGiven(notice);
    else
      std::fprintf(stderr, "ajuste: %s\n", notice.logged.c_str());
  }
  void beforeExit(bool) override {}
  bool has(pc::HostFeature feature) const override {
    return (feature == pc::HostFeature::typing && hooks.inputWanted) ||
           (feature == pc::HostFeature::documents && hooks.documentMade);
  }
  void pointerPlaced(int x, int y) override {
    if (hooks.pointerPlaced) hooks.pointerPlaced(x, y);
  }
  void commandRun(std::string_view line) override {
    if (hooks.commandRun) hooks.commandRun(line);
  }
  void printerBytes(std::string_view bytes) override {
    if (hooks.printerBytes) hooks.printerBytes(bytes);
  }
  bool documentMade(std::string_view suffix, std::string_view document) override {
    return hooks.documentMade && hooks.documentMade(suffix, document);
  }
};

inline HooksHost& hooksHost() {
  static HooksHost host;
  return host;
}

// The hooks in force from now on (none: the test host that does nothing).
inline void installTestHooks(const TestHooks& hooks) {
  hooksHost().hooks = hooks;
  pc::installHost(hooksHost());
}
