// The documents folder that xdg-user-dirs' file names.
#include "hosts/common/documents_folder.h"

#include <gtest/gtest.h>

namespace {

// Gives userDirsDocuments the text of a settings file and a home folder, and expects an absolute
// path without a trailing slash, or an empty text when no usable folder is named.
TEST(DocumentsFolderTest, TheFolderUserDirsNames) {
  struct Case {
    const char* userDirs;
    const char* documents;
  };
  // Of two assignments the last wins, here $HOME/b. $HOME counts only with a slash and a name
  // after it, so $HOMEWORK/x and a bare $HOME give nothing.
  const Case cases[] = {
      {"XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n",
       "/home/ana/Documentos"},
      {"XDG_DOCUMENTS_DIR=\"/srv/aula/docs/\"", "/srv/aula/docs"},
      {"XDG_DOCUMENTS_DIR=\"$HOME/Mis \\\"docs\\\"\"\n", "/home/ana/Mis \"docs\""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", "/home/ana/b"},
      // None named: ~/Documentos is used instead.
      {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", ""},  // xdg-user-dirs's way of turning it off
      {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},
      {"# XDG_DOCUMENTS_DIR=\"$HOME/Documentos\"\n", ""},
      {"XDG_DOCUMENTS_DIR=\"Documentos\"\n", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOMEWORK/x\"\n", ""},
      {"XDG_DOCUMENTS_DIR=\"$HOME/sin cerrar\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userDirs);
    EXPECT_EQ(userDirsDocuments(c.userDirs, "/home/ana"), c.documents);
  }
}

}  // namespace
