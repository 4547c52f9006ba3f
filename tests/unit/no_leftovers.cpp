// Tests work in their own temporary folders: a run that leaves a file in the
// folder it was started from (the build folder under ctest) fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace {

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    names.insert(entry.path().filename().string());
  return names;
}

class NoLeftovers : public ::testing::Environment {
 public:
  void SetUp() override {
    folder_ = std::filesystem::current_path();
    before_ = namesIn(folder_);
  }
  void TearDown() override {
    for (const std::string& name : namesIn(folder_))
      if (!before_.count(name)) ADD_FAILURE() << "a test left " << name << " in " << folder_;
  }

 private:
  std::filesystem::path folder_;
  std::set<std::string> before_;
};

const auto* registered = ::testing::AddGlobalTestEnvironment(new NoLeftovers);

}  // namespace
