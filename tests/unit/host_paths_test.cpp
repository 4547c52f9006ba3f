#include "hosts/common/host_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PathCase {
  const char* path;
  const char* folder;
  const char* name;
};

// What a path on the command line names, as the system splits it.
constexpr PathCase pathCases[] = {
    {"informe.pdf", ".", "informe.pdf"},
    {"/informe.pdf", "/", "informe.pdf"},
    {"/tmp/curso/informe.pdf", "/tmp/curso", "informe.pdf"},
    {"curso//informe.pdf", "curso", "informe.pdf"},
    {"Año Física/práctica3.dmn", "Año Física", "práctica3.dmn"},
#ifdef _WIN32
    // A drive's folders, a share's, and '/' as Windows takes it.
    {"Z:\\curso\\informe.pdf", "Z:\\curso", "informe.pdf"},
    {"Z:\\informe.pdf", "Z:\\", "informe.pdf"},
    {"C:/curso/informe.pdf", "C:/curso", "informe.pdf"},
    {"\\\\servidor\\aula\\notas.dmn", "\\\\servidor\\aula", "notas.dmn"},
    {"D:\\Año Física\\práctica3.dmn", "D:\\Año Física", "práctica3.dmn"},
#else
    // '\' is a character of a name here.
    {"Z:\\curso\\informe.pdf", ".", "Z:\\curso\\informe.pdf"},
#endif
};

TEST(HostPathsTest, SplitsAPathAsTheSystemDoes) {
  for (const PathCase& c : pathCases) {
    EXPECT_EQ(folderOfPath(c.path), c.folder) << c.path;
    EXPECT_EQ(fileNameOfPath(c.path), c.name) << c.path;
  }
}

TEST(HostPathsTest, AnAbsolutePathStaysAndARelativeOneJoinsTheCurrentFolder) {
#ifdef _WIN32
  for (const char* path : {"Z:\\tmp\\salida", "C:/salida", "\\\\servidor\\aula\\salida"})
    EXPECT_EQ(absolutePath(path), path);
  // Rooted but without its drive: the current folder's drive.
  const std::string rooted = absolutePath("/tmp/salida");
  EXPECT_TRUE(rooted.size() > 2 && rooted[1] == ':' && rooted.substr(2) == "\\tmp\\salida")
      << rooted;
#else
  EXPECT_EQ(absolutePath("/tmp/salida"), "/tmp/salida");
#endif
  const std::string joined = absolutePath("salida");
  EXPECT_EQ(fileNameOfPath(joined), "salida");
  EXPECT_EQ(folderOfPath(joined), folderOfPath(absolutePath("x"))) << joined;
  EXPECT_EQ(absolutePath(folderOfPath(joined)), folderOfPath(joined)) << joined;
}

}  // namespace
