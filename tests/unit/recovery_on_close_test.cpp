// A run stopped from outside keeps the points not yet saved: in the program's
// folder, else in the user's state folder, and says where; only when neither
// takes them does it say they are lost. Every such notice but the first must
// be read.
#include "hosts/common/recovery_on_close.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "table/data_set.h"
#include "tests/unit/hooks_host.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/two_point_file.h"

namespace fs = std::filesystem;

// The state folder is found through XDG_STATE_HOME and HOME here; Windows
// keeps it under %LOCALAPPDATA% (state_folder_windows.cpp).
#ifndef _WIN32
namespace {

std::vector<pc::Notice> notices;

// The run's folder is removed while the run is in it: nothing can be written
// there any more.
void workInAFolderThatIsGone(const std::string& base) {
  fs::create_directories(base + "/work/gone");
  ASSERT_TRUE(enterFolder(base + "/work/gone"));
  fs::remove(base + "/work/gone");
}

class RecoveryOnCloseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base = folder_.path();
    fs::create_directories(base + "/work");
    ASSERT_TRUE(enterFolder(base + "/work"));
    TestHooks hooks;
    hooks.noticeGiven = [](const pc::Notice& notice) { notices.push_back(notice); };
    installTestHooks(hooks);
    saveEnv("XDG_STATE_HOME", oldState);
    saveEnv("HOME", oldHome);
  }
  void TearDown() override {
    restoreEnv("XDG_STATE_HOME", oldState);
    restoreEnv("HOME", oldHome);
    installTestHooks({});
    clearDataSet();
    enterFolder(base);
  }
  static void saveEnv(const char* name, std::string& into) {
    const char* v = std::getenv(name);
    into = v ? v : "\x01";
  }
  static void restoreEnv(const char* name, const std::string& value) {
    if (value == "\x01")
      unsetenv(name);
    else
      setenv(name, value.c_str(), 1);
  }
  TempFolder folder_{"recovery-on-close"};
  std::string base, oldState, oldHome;
};

TEST_F(RecoveryOnCloseTest, ThePointsGoWhereTheyCanAndTheNoticeSaysWhere) {
  POSIX_ONLY("XDG state folder (its own is %LOCALAPPDATA%\\ajuste)");
  struct Case {
    const char* what;
    std::function<void(const std::string& base)> spoil;
    std::string kept;  // the file that holds them, from `base`; empty when lost
    bool mustBeRead;
    const char* says;
  };
  const Case cases[] = {
      {"a folder that takes them", [](const std::string&) {}, "work/recuperado.dmn", false,
       "se guardaron en"},
      {"every recovery name taken",
       [](const std::string&) {
         std::ofstream("recuperado.dmn") << "mio";
         for (int k = 2; k <= 999; ++k)
           std::ofstream("recuperado-" + std::to_string(k) + ".dmn") << "mio";
       },
       "state/ajuste/recuperado.dmn", true, "no recovery file name is left"},
      {"a folder that is gone", [](const std::string& base) { workInAFolderThatIsGone(base); },
       "state/ajuste/recuperado.dmn", true, "; se guardaron en"},
      {"no state folder given: the home's",
       [](const std::string& base) {
         unsetenv("XDG_STATE_HOME");
         setenv("HOME", (base + "/home").c_str(), 1);
         workInAFolderThatIsGone(base);
       },
       "home/.local/state/ajuste/recuperado.dmn", true, "; se guardaron en"},
      {"nowhere",
       [](const std::string& base) {
         std::ofstream(base + "/file") << "x";  // the state folder would be inside a file
         setenv("XDG_STATE_HOME", (base + "/file/state").c_str(), 1);
         workInAFolderThatIsGone(base);
       },
       "", true, "los puntos aún sin guardar se han perdido"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* sub : {"work", "state", "home"}) fs::remove_all(base + "/" + sub);
    fs::create_directories(base + "/work");
    ASSERT_TRUE(enterFolder(base + "/work"));
    setenv("XDG_STATE_HOME", (base + "/state").c_str(), 1);
    c.spoil(base);
    notices.clear();
    dataSet = twoPointSet();
    dataSet.pointsUnsaved = 1;
    keepPointsOnClose();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].mustBeRead, c.mustBeRead);
    EXPECT_TRUE(notices[0].shown.find(c.says) != std::string::npos ||
                notices[0].logged.find(c.says) != std::string::npos)
        << notices[0].shown << " / " << notices[0].logged;
    if (c.kept.empty()) {
      EXPECT_EQ(dataSet.pointsUnsaved, 1);
      continue;
    }
    const std::string kept = fs::canonical(base).string() + "/" + c.kept;
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_NE(notices[0].shown.find(kept), std::string::npos) << notices[0].shown;
    EXPECT_EQ(dataSet.pointsUnsaved, 0);
  }
}

TEST_F(RecoveryOnCloseTest, NothingUnsavedSaysNothing) {
  dataSet = twoPointSet();
  notices.clear();
  keepPointsOnClose();
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(fs::is_empty(base + "/work"));
}

}  // namespace
#endif
