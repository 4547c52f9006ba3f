// The screen print: the print layout on the screen, and the document it
// becomes, one picture on paper a page (read back with poppler's tools).
#include <gtest/gtest.h>

#include "platform/paper_picture.h"
#include "screens.h"
#include "tests/unit/printing_fixture.h"
#include "tests/unit/screen_reading.h"

namespace {

namespace fs = std::filesystem;

struct ListedImage {
  int width, height;
  std::string colour, interpolate;
  double xPpi, yPpi;
};

std::vector<ListedImage> listImages(const std::string& pdf) {
  std::vector<ListedImage> images;
  bool body = false;
  for (const std::string& line : splitLines(run("pdfimages -list " + pdf))) {
    if (line.rfind("----", 0) == 0) {
      body = true;
      continue;
    }
    if (!body) continue;
    std::istringstream in(line);
    std::string page, num, type, comp, bpc, enc, object, id;
    ListedImage image{};
    in >> page >> num >> type >> image.width >> image.height >> image.colour >> comp >> bpc >>
        enc >> image.interpolate >> object >> id >> image.xPpi >> image.yPpi;
    images.push_back(image);
  }
  return images;
}

TEST_F(PrintingTest, ScreenPrintIsThePrintLayoutAsOnePicture) {
  if (!haveTool("pdfimages")) GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
  drawnGraph();
  std::vector<std::uint32_t> atPrint;
  printed.clear();
  const Screen next = screenPrint();
  EXPECT_EQ(next.run, graphDrawing);
  EXPECT_EQ(dataSet.printLayout, 0);
  EXPECT_EQ(printed, "");  // a picture, not bytes
  // The layout stays on the screen until the graph is drawn; it prints on paper.
  atPrint = pc::paperPicture(pc::screenPixels());
  EXPECT_EQ(atPrint[0], 0xFFFFFFu);                            // the black around it is paper
  EXPECT_EQ(atPrint[100 * pc::screenWidth + 100], 0xFFFFFFu);  // so is the white area

  // The layout: the white area inside its light blue border.
  EXPECT_EQ(pixelAt(23, 29), 9);
  EXPECT_EQ(pixelAt(621, 280), 9);
  EXPECT_EQ(pixelAt(300, 29), 9);
  EXPECT_EQ(pixelAt(22, 100), 0);
  EXPECT_EQ(pixelAt(100, 100), 15);
  EXPECT_EQ(pixelAt(619, 31), 15);
  // Its labels, each where it belongs; xMin stands over the interval line.
  EXPECT_EQ(cellsUtf8(2, 1, 4), " 10 ");
  EXPECT_EQ(cellsUtf8(20, 1, 3), " 0 ");
  EXPECT_EQ(cellsUtf8(1, 5, 8), "Tension ");
  EXPECT_EQ(cellsUtf8(21, 25, 10), "Intensidad");
  EXPECT_EQ(cellsUtf8(2, 25, 12), "Resistencia ");
  EXPECT_EQ(cellsUtf8(21, 73, 3), " 5 ");  // its last digit in column 74
  EXPECT_EQ(cellsUtf8(21, 1, 17), "   0 ervalo Y= 1 ");
  EXPECT_EQ(cellsUtf8(22, 45, 21), "X=0, Y=-9.999943E-02 ");
  EXPECT_EQ(cellsUtf8(23, 45, 7), "Y=0, X=");
  EXPECT_EQ(cellsUtf8(1, 1, 4), "    ");  // no data file name in this layout

  pc::endPrintJob();
  ASSERT_EQ(documents(), std::vector<std::string>{"impresion-001.pdf"});
  const std::vector<ListedImage> images = listImages("impresion-001.pdf");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].width, 640);
  EXPECT_EQ(images[0].height, 350);
  EXPECT_EQ(images[0].interpolate, "no");
  // Shown at 4:3: the pixels are wider than high by (4/3)/(640/350).
  EXPECT_NEAR(images[0].xPpi / images[0].yPpi, (640.0 / 350.0) * 3 / 4, 0.05);

  ASSERT_NE(run("pdfimages impresion-001.pdf picture && ls picture-000.p?m"), "");
  Picture got;
  const std::string file = fs::exists("picture-000.ppm") ? "picture-000.ppm" : "picture-000.pgm";
  ASSERT_TRUE(readPnm(file, got));
  EXPECT_EQ(firstDifference(got, atPrint), "");

  if (haveTool("pdfinfo")) {
    const std::string info = run("pdfinfo impresion-001.pdf");
    EXPECT_NE(info.find("841.89 x 595.276"), std::string::npos) << info;  // A4, landscape
    EXPECT_EQ(pageCount(info), 1) << info;
  }
}

TEST_F(PrintingTest, PrintLayoutOfAHorizontalLineIsPrinted) {
  drawnGraph();
  dataSet.m = 0;
  dataSet.n = 5;
  EXPECT_EQ(screenPrint().run, graphDrawing);
  EXPECT_EQ(cellsUtf8(23, 45, 8), "Y=0, X=∞");
  EXPECT_EQ(cellsUtf8(22, 45, 10), "X=0, Y= 5 ");
  pc::endPrintJob();
  EXPECT_EQ(documents().size(), 1u);
}

}  // namespace
