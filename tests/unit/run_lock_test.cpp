// The lock that tells a later start whether a window's run still goes on.
#include "hosts/common/run_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "tests/unit/posix_only.h"
#include "tests/unit/temp_folder.h"

namespace {

class RunLockTest : public ::testing::Test {
 protected:
  TempFolder folder_{"run-lock"};
  // Members initialise in declaration order, so current_path() is read only after folder_ is
  // constructed.
  std::string path_ = (std::filesystem::current_path() / "sesion.lock").string();
};

TEST_F(RunLockTest, HeldUntilLetGoAndTheFileRemovedOnlyWhenAsked) {
  const RunLock held = takeRunLock(path_);
  ASSERT_NE(held, noRunLock);
  // The refusal must hold even within one process, whose own first lock is still held.
  EXPECT_EQ(takeRunLock(path_), noRunLock);
  releaseRunLock(held, path_, false);
  EXPECT_TRUE(std::filesystem::exists(path_));
  // The file left behind must not count as a lock: only a holder makes the take fail.
  const RunLock again = takeRunLock(path_);
  ASSERT_NE(again, noRunLock);
  releaseRunLock(again, path_, true);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(RunLockTest, AProcessKilledHoldingItLetsItGo) {
  POSIX_ONLY("child process (fork)");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (takeRunLock(path_) == noRunLock) _exit(1);
    // SIGKILL cannot be caught, so no release code runs in the child; _exit(1) above marks a lock
    // not taken.
    std::raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child took no lock";
  const RunLock after = takeRunLock(path_);
  EXPECT_NE(after, noRunLock);
  releaseRunLock(after, path_, true);
}

}  // namespace
