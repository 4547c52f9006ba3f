// The folder and the typed name of a data file given to the window.
#include "hosts/window/opened_file.h"

#include <gtest/gtest.h>

namespace {

TEST(OpenedFileTest, TheFilesFolderAndTheNameTheLoadDialogueIsGiven) {
  struct Case {
    const char* path;
    const char* folder;
    const char* typed;
  };
  const Case cases[] = {
      {"/home/ana/fisica/caida.dmn", "/home/ana/fisica", "caida"},
      {"caida.dmn", ".", "caida"},
      {"datos/CAIDA.DMN", "datos", "CAIDA"},  // the dialogue's name finds it in any case
      {"/caida.dmn", "/", "caida"},
      {"/home/ana/notas.txt", "/home/ana", "notas.txt"},  // not found, as the program says
      {"/home/ana/.dmn", "/home/ana", ".dmn"},
      {"/home/ana/pr\xC3\xA1"
       "ctica3.dmn",
       "/home/ana",
       "pr\xA0"
       "ctica3"},  // á in CP437
      {"/home/ana/a,b.dmn", "/home/ana", "\"a,b\""},
      {"/home/ana/ caida.dmn", "/home/ana", "\" caida\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const OpenedFile file = openedFile(c.path);
    EXPECT_EQ(file.folder, c.folder);
    EXPECT_EQ(file.typedName, c.typed);
  }
}

TEST(OpenedFileTest, TheKeysGoThroughTheTitlePagesAndTheLoadDialogue) {
  EXPECT_EQ(openingKeys(openedFile("/tmp/caida.dmn")), "  nbcaida\r");
}

}  // namespace
