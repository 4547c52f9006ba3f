// The page's typed points kept in the folder as they change: the one file a
// run of the page keeps them in, rewritten while they change, removed once
// they are saved, and left for the person when they are given up.
#include "hosts/web/kept_points.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "platform/files.h"
#include "table/data_set.h"
#include "tests/unit/temp_folder.h"
#include "tests/unit/test_files.h"
#include "tests/unit/test_host.h"
#include "tests/unit/two_point_file.h"

namespace {

// The files a person sees: not the hidden temporary of a file being written,
// which has a name where the system has no unnamed files (Windows).
std::set<std::string> filesHere() {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with(".ajuste-")) names.insert(name);
  }
  return names;
}

TEST(KeptPoints, OneFileWhileTypedGoneOnceSavedLeftWhenGivenUp) {
  freshMachine();
  TempFolder folder("kept");
  const struct Step {
    const char* what;
    std::function<void()> change;
    std::set<std::string> files;
  } steps[] = {
      {"points typed",
       [] {
         dataSet = twoPointSet();
         dataSet.pointsUnsaved = 1;
       },
       {"recuperado.dmn"}},
      {"a point corrected: the same file", [] { dataSet.X[2] = 4; }, {"recuperado.dmn"}},
      {"a file of the program's own open: it waits",
       [] {
         dataSet.X[2] = 5;
         pc::openForWriting("otro.dmn");
       },
       {"recuperado.dmn"}},
      {"closed: the change is written", [] { pc::closeFile(); }, {"otro.dmn", "recuperado.dmn"}},
      {"saved: the recovery goes", [] { dataSet.pointsUnsaved = 0; }, {"otro.dmn"}},
      {"typed again", [] { dataSet.pointsUnsaved = 1; }, {"otro.dmn", "recuperado.dmn"}},
      {"given up at the main menu: the file stays",
       [] { clearDataSet(); },
       {"otro.dmn", "recuperado.dmn"}},
      {"typed again: a new file beside it",
       [] {
         dataSet = twoPointSet();
         dataSet.pointsUnsaved = 1;
       },
       {"otro.dmn", "recuperado.dmn", "recuperado-2.dmn"}},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(keepTypedPoints(), 0) << step.what;
    EXPECT_EQ(filesHere(), step.files) << step.what;
  }
  EXPECT_EQ(fileContents("recuperado-2.dmn"), twoPointFile);
  clearDataSet();
  keepTypedPoints();  // the run's recovery given up: the next test starts afresh
}

}  // namespace
