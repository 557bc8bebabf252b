// Boxes, lines and pictures land where the template puts them: the PDF is
// read back as an image at 2 pixels a millimetre.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include "report/memory_row_source.h"
#include "report/report_fixture.h"
#include "report/report_runner.h"
#include "support/temp_dir.h"
#include "ui/scripted_interaction.h"

namespace lanshan::report {
namespace {

// Positions count from the margins, so 10 mm is added on the sheet: the box covers x 10 to 60 and
// y 10 to 40, the line runs from x 70 to 110 at y 15, and the picture covers x 120 to 140 and y 10
// to 30.
const QByteArray kDrawing = R"({
  "page": {"size": "A4", "margins": {"left": 10, "top": 10, "right": 10, "bottom": 10}},
  "title": {"height": 40, "elements": [
    {"type": "box", "x": 0, "y": 0, "width": 50, "height": 30, "lineWidth": 0.8},
    {"type": "line", "x": 60, "y": 5, "x2": 100, "y2": 5, "lineWidth": 0.8},
    {"type": "picture", "file": "seal.png", "x": 110, "y": 0, "width": 20, "height": 20}]}
})";

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ensureApplication(); }

  // The first page as an image, 2 pixels per millimetre from the sheet's corner.
  QImage render() {
    // The picture is written next to the template because the template names it without a folder.
    // It is 10 by 10 pixels, so the 20 mm on paper must come from scaling.
    testing::writeFile(dir_ / "reports" / "SEAL.json", kDrawing);
    QImage seal(10, 10, QImage::Format_RGB32);
    seal.fill(Qt::red);
    EXPECT_TRUE(seal.save(QString::fromStdString((dir_ / "reports" / "seal.png").string())));
    ReportRunner runner(ui_);
    MemoryRowSource rows({"V"});
    EXPECT_TRUE(runner.toPdf("SEAL", dir_.path(), rows, {}, dir_ / "seal.pdf", nullptr))
        << ui_.texts().join("\n").toStdString();
    QProcess p;
    // 50.8 dots per inch are 2 per millimetre (50.8 / 25.4). With -singlefile the output is named
    // page.png without a page number, which the last line relies on.
    p.start("pdftoppm", {"-png", "-r", "50.8", "-f", "1", "-l", "1", "-singlefile",
                         QString::fromStdString((dir_ / "seal.pdf").string()),
                         QString::fromStdString((dir_ / "page").string())});
    EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0);
    return QImage(QString::fromStdString((dir_ / "page.png").string()));
  }

  static bool dark(const QImage& img, double xMm, double yMm) {
    // Turns millimetres on the sheet into pixels. The limit of 160 is well below white, so a thin
    // line softened by smoothing can still count as dark.
    return qGray(img.pixel(int(xMm * 2), int(yMm * 2))) < 160;
  }

  lanshan::testing::TempDir dir_;
  ui::ScriptedInteraction ui_;
};

TEST_F(DrawingTest, BoxLineAndPictureArePlacedInMillimetresInsideTheMargins) {
  const QImage page = render();
  ASSERT_FALSE(page.isNull());
  // The samples sit on the edges worked out from the template: x 10 is the left side of the box
  // and y 40 its bottom, while (35, 25) is its centre and must stay empty because the box is not
  // filled.
  EXPECT_TRUE(dark(page, 10, 25)) << "left side of the box";
  EXPECT_TRUE(dark(page, 35, 40)) << "bottom of the box";
  EXPECT_FALSE(dark(page, 35, 25)) << "inside of the box";
  EXPECT_TRUE(dark(page, 90, 15)) << "the line";
  EXPECT_FALSE(dark(page, 90, 20)) << "below the line";
  // The centre of the picture, 130 by 20 mm. High red with low green tells the seal from white
  // paper, where both would be high.
  const QColor picture = page.pixelColor(int(130 * 2), int(20 * 2));
  EXPECT_GT(picture.red(), 200);
  EXPECT_LT(picture.green(), 80) << "the picture, scaled to its 20 mm";
  EXPECT_FALSE(dark(page, 145, 20)) << "nothing right of the picture";
}

}  // namespace
}  // namespace lanshan::report
