// The hidden file under every save, print job and capture: it is seen in the
// folder only once complete, under the name it is given or not at all; it never
// replaces a file; whatever way it ends, no temporary is left; and the
// temporaries of programs that died are cleared, while those of running ones
// and files of other names are not.
#include "platform/hidden_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> entries(const std::string& folder = ".") {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool writeAll(const pc::HiddenFile& file, const std::string& bytes) {
  return ::write(file.fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// A process id that no process has any more: a child that has ended.
pid_t endedProcess() {
#ifdef _WIN32
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  wchar_t command[] = L"cmd.exe /c exit";
  if (!CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                      &startup, &child))
    return -1;
  WaitForSingleObject(child.hProcess, INFINITE);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return static_cast<pid_t>(child.dwProcessId);
#else
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
#endif
}

class HiddenFileTest : public ::testing::Test {
 protected:
  TempFolder folder{"hidden-file"};
};

// Each way a hidden file can go, from a folder that holds one user's file:
// what the folder holds at the end, and the file's bytes under its new name.
TEST_F(HiddenFileTest, WhateverWayItEndsOnlyTheNamedFileIsLeft) {
  struct Case {
    const char* what;
    bool finish;       // finishHiddenFile before linking
    const char* name;  // "" for none: the file is discarded unnamed
    bool linked;       // linkHiddenFile succeeds
    std::set<std::string> left;
  };
  const Case cases[] = {
      {"discarded while written", false, "", false, {"user.dmn"}},
      {"discarded once finished", true, "", false, {"user.dmn"}},
      {"named while still open", false, "nuevo.dmn", true, {"user.dmn", "nuevo.dmn"}},
      {"named once finished", true, "nuevo.dmn", true, {"user.dmn", "nuevo.dmn"}},
      {"a taken name, open", false, "user.dmn", false, {"user.dmn"}},
      {"a taken name, finished", true, "user.dmn", false, {"user.dmn"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& name : entries()) fs::remove(name);
    std::ofstream("user.dmn") << "the user's";
    pc::HiddenFile file;
    ASSERT_TRUE(pc::createHiddenFile("", file));
    ASSERT_TRUE(writeAll(file, "new bytes"));
    // Nothing in the folder bears a name a user would open before it is complete.
    for (const std::string& name : entries())
      EXPECT_TRUE(name == "user.dmn" || name.rfind(".ajuste-", 0) == 0) << name;
    if (c.finish) {
      ASSERT_TRUE(pc::finishHiddenFile(file));
    }
    if (*c.name) {
      errno = 0;
      EXPECT_EQ(pc::linkHiddenFile(file, c.name), c.linked);
      if (!c.linked) {
        EXPECT_EQ(errno, EEXIST);
      }
    }
    pc::discardHiddenFile(file);
    EXPECT_EQ(entries(), c.left);
    EXPECT_EQ(contents("user.dmn"), "the user's");
    if (c.linked) {
      EXPECT_EQ(contents(c.name), "new bytes");
    }
    EXPECT_EQ(file.fd, -1);
  }
}

TEST_F(HiddenFileTest, InAFolderOfTheFolderAndWithTheUmasksPermissions) {
  POSIX_ONLY("permission bits");
  fs::create_directory("datos");
  const mode_t old = umask(027);
  pc::HiddenFile file;
  ASSERT_TRUE(pc::createHiddenFile("datos/", file));
  umask(old);
  ASSERT_TRUE(writeAll(file, "x"));
  ASSERT_TRUE(pc::finishHiddenFile(file));
  ASSERT_TRUE(pc::linkHiddenFile(file, "datos/caida.dmn"));
  pc::discardHiddenFile(file);
  EXPECT_EQ(entries("datos"), std::set<std::string>{"caida.dmn"});
  EXPECT_EQ(entries(), std::set<std::string>{"datos"});
  struct stat st;
  ASSERT_EQ(stat("datos/caida.dmn", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  errno = 0;
  EXPECT_FALSE(pc::createHiddenFile("no/", file));
  EXPECT_EQ(errno, ENOENT);
}

// A new hidden file clears the temporaries left in its folder by programs that
// no longer run, and only those.
TEST_F(HiddenFileTest, StaleTemporariesOfEndedProgramsAreRemoved) {
  const std::string ended = std::to_string(endedProcess());
  const std::string running = std::to_string(getppid());
  struct Case {
    std::string name;
    bool removed;
  };
  const Case cases[] = {
      {".ajuste-" + ended + "-000123", true},
      {".ajuste-" + ended + "-impresion", true},
      {".ajuste-" + running + "-000123", false},       // its program still runs
      {pc::hiddenName("", "grab.wpg"), false},         // this program's own
      {".ajuste-" + ended + "-", false},               // nothing after the id
      {".ajuste-" + ended, false},                     // no dash after the id
      {".ajuste--000123", false},                      // no id
      {".ajuste-12a-000123", false},                   // no number
      {".ajuste-99999999999999999999-000123", false},  // no process id
      {"ajuste-" + ended + "-000123", false},          // not hidden
#ifndef _WIN32
      // (On Windows, whose names have no case, this is the first file.)
      {".AJUSTE-" + ended + "-000123", false},  // another prefix
#endif
      {"datos.dmn", false},
  };
  for (const Case& c : cases) std::ofstream(c.name) << "x";
  pc::HiddenFile file;
  ASSERT_TRUE(pc::createHiddenFile("", file));
  pc::discardHiddenFile(file);
  const std::set<std::string> left = entries();
  for (const Case& c : cases) EXPECT_EQ(left.count(c.name), c.removed ? 0u : 1u) << c.name;
}

}  // namespace
