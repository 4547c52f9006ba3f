// The PC's files: the names it refuses, the errors of opening, and a written
// file that takes the place of the old one only once it is complete.
#include "platform/files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/errors.h"
#include "platform/folder.h"
#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::closeFiles();
    std::ofstream("datos.dmn", std::ios::binary) << oldContents;
  }
  void TearDown() override { pc::closeFiles(); }

  // The names in the folder other than datos.dmn: none is left behind.
  static std::string others() {
    std::string names;
    if (DIR* d = opendir(".")) {
      while (const dirent* e = readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != ".." && n != "datos.dmn") names += n + " ";
      }
      closedir(d);
    }
    return names;
  }

  static constexpr const char* oldContents = " 10           Tension\r\n";
  TempFolder folder_{"files"};
};

TEST_F(FilesTest, NamesThePcRefuses) {
  const char* refused[] = {"a*b",    "a?b",       "a:b",   "a<b", "a>b",      "a|b",      "a\"b",
                           "a\001b", "tab\there", "a\x7f", "",    "carpeta/", "carpeta\\"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureNumber([&] { pc::hostFileName(name); }), pc::err::badFileName);
    EXPECT_EQ(failureNumber([&] { pc::openForWriting(name); }), pc::err::badFileName);
    EXPECT_EQ(failureNumber([&] { pc::openForReading(name); }), pc::err::badFileName);
  }
  EXPECT_EQ(others(), "");
}

// A drive's ':' is a name's on Windows only, and only at the start of an
// absolute path: a file named by one is the file there.
TEST_F(FilesTest, AnAbsoluteWindowsPathNamesItsFile) {
  const std::string here = pc::pathInFolder("");
  std::string drivePath = here + "unidad.dmn";
  for (char& c : drivePath)
    if (c == '/') c = '\\';
#ifdef _WIN32
  ASSERT_TRUE(pc::beginsWithDrive(drivePath)) << drivePath;
  pc::openForWriting(drivePath);
  pc::fileWrite("1\r\n");
  pc::closeFile();
  pc::openForReading("unidad.dmn");
  pc::closeFile();
  EXPECT_EQ(pc::hostFileName("C:/datos/caida.dmn"), "C:/datos/caida.dmn");
#else
  EXPECT_FALSE(pc::beginsWithDrive("C:\\datos\\caida.dmn"));
  EXPECT_EQ(failureNumber([&] { pc::hostFileName("C:\\datos\\caida.dmn"); }), pc::err::badFileName);
#endif
  // Drive-relative and a ':' past the drive stay refused everywhere.
  for (const char* name : {"C:caida.dmn", "C:\\da:tos.dmn"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureNumber([&] { pc::hostFileName(name); }), pc::err::badFileName);
  }
}

// Windows keeps CON, NUL, COM1 ... for its devices in every folder and with
// any extension: saving there would swallow the data, loading would wait on
// the console. They are names no file may have; names that only look like
// them are files as any other.
TEST_F(FilesTest, NamesWindowsKeepsForItsDevicesAreRefused) {
#ifndef _WIN32
  GTEST_SKIP() << "only Windows keeps names for its devices";
#endif
  mkdir("sub", 0755);
  for (const char* name : {"con", "CON.dmn", "nul", "aux .txt", "Prn.dmn", "lpt1", "com9.dmn",
                           "conout$", "sub/nul.dmn", "con/datos.dmn"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureNumber([&] { pc::openForWriting(name); }), pc::err::badFileName);
    EXPECT_EQ(failureNumber([&] { pc::openForReading(name); }), pc::err::badFileName);
  }
  for (const char* name : {"console.dmn", "nul1.dmn", "com.dmn", "lpt10.dmn", "sub/aux_2.dmn"}) {
    SCOPED_TRACE(name);
    pc::openForWriting(name);
    pc::fileWrite("1\r\n");
    pc::closeFile();
    pc::openForReading(name);
    EXPECT_EQ(pc::fileInputNumber(), 1.0f);
    pc::closeFiles();
  }
}

TEST_F(FilesTest, NamesAreTypedInCp437AndStoredInUtf8) {
  EXPECT_EQ(pc::hostFileName("medici\xA2n.dmn"), "medici\xC3\xB3n.dmn");  // \xA2 ó
  EXPECT_EQ(pc::hostFileName("sub\\datos.dmn"), "sub/datos.dmn");         // the PC's separator
  pc::openForWriting("medici\xA2n.dmn");
  pc::fileWrite("x");
  pc::closeFile();
  EXPECT_EQ(fileContents("medici\xC3\xB3n.dmn"), "x");
  pc::openForReading("medici\xA2n.dmn");
  EXPECT_EQ(pc::fileInputText(), "x");
}

TEST_F(FilesTest, OpeningErrors) {
  ASSERT_EQ(mkdir("carpeta.dmn", 0755), 0);
#ifdef _WIN32
  const bool fifo = false;  // Windows has no FIFOs
#else
  ASSERT_EQ(mkfifo("tubo.dmn", 0644), 0);
  const bool fifo = true;
#endif
  struct Case {
    std::string name;
    int reading, writing;
  };
  const Case cases[] = {
      {"nada.dmn", pc::err::fileNotFound, 0},
      {"no/existe.dmn", pc::err::pathNotFound, pc::err::pathNotFound},
      {"datos.dmn/x.dmn", pc::err::pathNotFound, pc::err::pathNotFound},
      {"carpeta.dmn", pc::err::pathFileAccessError, pc::err::pathFileAccessError},
      {"tubo.dmn", pc::err::pathFileAccessError, 0},  // and the open does not wait for a writer
      {std::string(300, 'n'), pc::err::badFileName, pc::err::badFileName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.name == "tubo.dmn" && !fifo) continue;
    EXPECT_EQ(failureNumber([&] { pc::openForReading(c.name); }), c.reading);
    EXPECT_FALSE(pc::fileIsOpen() && c.reading != 0);
    pc::closeFiles();
    if (c.name == "tubo.dmn") continue;  // writing replaces the pipe
    EXPECT_EQ(failureNumber([&] { pc::openForWriting(c.name); }), c.writing);
    pc::closeFiles();
  }
  pc::openForReading("datos.dmn");
  EXPECT_EQ(failureNumber([] { pc::openForReading("datos.dmn"); }), pc::err::fileAlreadyOpen);
  EXPECT_EQ(failureNumber([] { pc::openForWriting("otro.dmn"); }), pc::err::fileAlreadyOpen);
  EXPECT_EQ(failureNumber([] { pc::fileWrite("x"); }), pc::err::badFileMode);
  pc::closeFile();
  EXPECT_EQ(failureNumber([] { pc::fileInputNumber(); }), pc::err::badFileMode);
}

TEST_F(FilesTest, AFileThatMayNotBeWrittenIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  ASSERT_EQ(chmod("datos.dmn", 0444), 0);
  EXPECT_EQ(failureNumber([] { pc::openForWriting("datos.dmn"); }), pc::err::permissionDenied);
  EXPECT_EQ(fileContents("datos.dmn"), oldContents);
}

TEST_F(FilesTest, TheOldFileStaysUntilTheNewOneIsComplete) {
  pc::openForWriting("datos.dmn");
  pc::fileWrite(std::string(10000, 'n'));  // more than is kept in memory
  EXPECT_EQ(fileContents("datos.dmn"), oldContents);
  pc::closeFiles();  // abandoned
  EXPECT_EQ(fileContents("datos.dmn"), oldContents);
  EXPECT_EQ(others(), "");

  pc::openForWriting("datos.dmn");
  pc::fileWrite("nuevo\r\n");
  EXPECT_EQ(fileContents("datos.dmn"), oldContents);
  pc::closeFile();
  EXPECT_FALSE(pc::fileIsOpen());
  EXPECT_EQ(fileContents("datos.dmn"), "nuevo\r\n");
  EXPECT_EQ(others(), "");
}

// A write that fails half-way (the file-size limit is reached): error 61, the
// old file as it was, nothing left behind. In a child, so that the limit stays
// there.
TEST_F(FilesTest, AWriteThatFailsHalfWay) {
  POSIX_ONLY("limit on the size of files (setrlimit)");
  const int status = exitStatusUnderFileSizeLimit(1000, [] {
    const int number = failureNumber([] {
      pc::openForWriting("datos.dmn");
      for (int i = 0; i < 1000; ++i) pc::fileWrite("0123456789");
      pc::closeFile();
    });
    return pc::fileIsOpen() ? 101 : number;
  });
  EXPECT_EQ(status, pc::err::diskFull);
  EXPECT_EQ(fileContents("datos.dmn"), oldContents);
  EXPECT_EQ(others(), "");
}

// Saving over a file keeps its permission bits; a new file gets those of the
// umask.
TEST_F(FilesTest, AReplacedFileKeepsItsPermissions) {
  POSIX_ONLY("permission bits");
  ASSERT_EQ(chmod("datos.dmn", 0600), 0);
  pc::openForWriting("datos.dmn");
  pc::fileWrite("nuevo\r\n");
  pc::closeFile();
  struct stat st;
  ASSERT_EQ(stat("datos.dmn", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  const mode_t mask = umask(022);
  pc::openForWriting("nueva.dmn");
  pc::closeFile();
  umask(mask);
  ASSERT_EQ(stat("nueva.dmn", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A process killed in the middle of a save leaves no file behind; a
// temporary of this program that a dead process left is removed by the next
// save into that folder, one of a process that still runs is not.
TEST_F(FilesTest, NoTemporaryOutlivesItsProcess) {
  POSIX_ONLY("fork");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pc::openForWriting("datos.dmn");
    pc::fileWrite(std::string(10000, 'n'));
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(fileContents("datos.dmn"), oldContents);
  EXPECT_EQ(others(), "");

  const std::string dead = ".ajuste-" + std::to_string(child) + "-Ab12Cd";
  const std::string alive = ".ajuste-" + std::to_string(getppid()) + "-Ab12Cd";
  std::ofstream(dead) << "x";
  std::ofstream(alive) << "x";
  pc::openForWriting("datos.dmn");
  pc::closeFile();
  EXPECT_EQ(others(), alive + " ");
}

#ifdef _WIN32
// A run of this program that runs no test; suspended, it runs until ended.
// Its handle stays open, so that its id goes to no other process meanwhile.
PROCESS_INFORMATION startIdleRun(bool suspended) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring command = L"\"" + std::wstring(self) + L"\" --gtest_filter=-*";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION run{};
  if (!CreateProcessW(self, command.data(), nullptr, nullptr, FALSE,
                      suspended ? CREATE_SUSPENDED : 0, nullptr, nullptr, &startup, &run))
    return {};
  if (!suspended) WaitForSingleObject(run.hProcess, INFINITE);
  return run;
}
#endif

// Windows has no fork to kill a writer with (the test above): there a
// temporary is named after a process that has ended and one that still runs.
TEST_F(FilesTest, OnWindowsATemporaryGoesOnceItsProcessHasEnded) {
#ifndef _WIN32
  GTEST_SKIP() << "NoTemporaryOutlivesItsProcess kills a writer instead";
#else
  const PROCESS_INFORMATION ended = startIdleRun(false);
  const PROCESS_INFORMATION running = startIdleRun(true);
  ASSERT_NE(ended.hProcess, nullptr);
  ASSERT_NE(running.hProcess, nullptr);
  const std::string dead = ".ajuste-" + std::to_string(ended.dwProcessId) + "-Ab12Cd";
  const std::string alive = ".ajuste-" + std::to_string(running.dwProcessId) + "-Ab12Cd";
  std::ofstream(dead) << "x";
  std::ofstream(alive) << "x";
  pc::openForWriting("datos.dmn");
  pc::closeFile();
  EXPECT_EQ(others(), alive + " ");
  TerminateProcess(running.hProcess, 0);
  for (const PROCESS_INFORMATION& run : {ended, running}) {
    CloseHandle(run.hThread);
    CloseHandle(run.hProcess);
  }
  std::remove(alive.c_str());
#endif
}

}  // namespace
