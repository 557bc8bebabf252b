// Bands taller than the page body: refused when the template is read, or,
// when wrapped text makes a row that tall, when the report is rendered;
// never laid over the footer or off the paper.
#include <gtest/gtest.h>

#include <QPrinter>

#include "report/memory_row_source.h"
#include "report/report.h"
#include "report/report_fixture.h"
#include "report/report_layout.h"
#include "support/temp_dir.h"

namespace lanshan::report {
namespace {

// A4 portrait with 10 mm margins: 277 mm of content; a 10 mm page header and
// a 10 mm page footer leave 257 mm for any other band.
QByteArray withBands(const QByteArray& bands) {
  // The bands are pasted in after a trailing comma, so the argument must hold at least one JSON
  // member and no outer braces.
  return R"({"page": {"size": "A4"},
             "pageHeader": {"height": 10}, "pageFooter": {"height": 10}, )" +
         bands + "}";
}

struct HeightCase {
  const char* name;
  QByteArray bands;
  const char* named;  // the band the message names; "" when the template loads
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter; without
// it a failure would print the raw bytes of the struct.
void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }

class BandHeightAtLoad : public ::testing::TestWithParam<HeightCase> {};

TEST_P(BandHeightAtLoad, ABandNoPageCanHoldIsRefusedByName) {
  const LoadResult loaded = Report::fromJson(withBands(GetParam().bands), "TEST", {});
  // An empty name marks the cases that must load; the rest must be refused.
  if (!*GetParam().named) {
    EXPECT_TRUE(loaded.ok()) << loaded.message().toStdString();
    return;
  }
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.error, LoadError::Malformed);
  // The message has to name the band and give the room there was, 257 mm, so that the template's
  // author can correct it.
  EXPECT_TRUE(loaded.detail.startsWith(QString("报表带 %1 高").arg(GetParam().named)))
      << loaded.detail.toStdString();
  EXPECT_TRUE(loaded.detail.contains("257")) << loaded.detail.toStdString();
}

// 257 and 258 mm lie on either side of the limit: a band that fills the body exactly is allowed.
// The group case expects the name with its index, groups[0].footer, since there may be several
// groups.
INSTANTIATE_TEST_SUITE_P(
    Templates, BandHeightAtLoad,
    ::testing::Values(
        HeightCase{"DetailThatFits", R"("detail": {"height": 257})", ""},
        HeightCase{"DetailTooTall", R"("detail": {"height": 258})", "detail"},
        HeightCase{"SummaryTooTall", R"("detail": {"height": 5}, "summary": {"height": 300})",
                   "summary"},
        HeightCase{"TitleTooTall", R"("title": {"height": 260}, "detail": {"height": 5})",
                   "title"},
        HeightCase{"GroupFooterTooTall",
                   R"("detail": {"height": 5},
                      "groups": [{"field": "A", "footer": {"height": 400}}])",
                   "groups[0].footer"}),
    [](const auto& info) { return std::string(info.param.name); });

// 200 + 77 mm uses up the whole 277 mm, so not even a 5 mm detail fits. The message gives the sum
// of the fixed bands and not the detail, which is not at fault.
TEST(BandHeightAtLoad, HeadersAndFooterThatFillThePageAreRefused) {
  const LoadResult loaded = Report::fromJson(
      R"({"pageHeader": {"height": 200}, "pageFooter": {"height": 77}, "detail": {"height": 5}})",
      "TEST", {});
  ASSERT_FALSE(loaded.ok());
  EXPECT_TRUE(loaded.detail.startsWith("页眉、栏目标题和页脚共高 277 毫米"))
      << loaded.detail.toStdString();
}

// The pagination of bands whose heights are given: 100 mm of content, a
// 10 mm footer.
class BandHeightInLayout : public ::testing::Test {
 protected:
  static Band band(double h, const char* name) { return Band{h, {}, name}; }
  // Adds rows holding "0", "1" and so on, then lays them out. The rows stay in the fixture, so a
  // second call in one test would lay out the earlier ones too. A band that does not fit is
  // reported through overflow_.
  std::vector<LaidOutPage> paginate(int rows, const ReportLayout::Measure& measure) {
    for (int i = 0; i < rows; ++i) rows_.addRow({QString::number(i)});
    return ReportLayout::paginate(t_, rows_, {}, 100, measure, &overflow_);
  }
  // The measure for bands that do not grow: the height from the template, whatever the row.
  static double fixedHeight(const Band& b, int) { return b.height; }

  // The laid-out pages and the overflow refer to bands by address, which is why the tests compare
  // with &*t_.detail. The template must therefore outlive them and keep its bands unchanged after
  // paginate().
  ReportTemplate t_;
  MemoryRowSource rows_{QStringList{"N"}};
  std::optional<BandOverflow> overflow_;
};

TEST_F(BandHeightInLayout, ABandAfterTheTitleThatFitsAPlainPageGoesThere) {
  // 40 + 70 = 110 mm is more than the 90 mm above the footer, but 70 alone fits. The detail must
  // move to a second page and not be taken for a band that no page can hold.
  t_.title = band(40, "title");
  t_.detail = band(70, "detail");
  t_.pageFooter = band(10, "pageFooter");
  const auto pages = paginate(1, fixedHeight);
  EXPECT_FALSE(overflow_.has_value());
  ASSERT_EQ(pages.size(), 2u);
  for (const auto& page : pages)
    for (const auto& placed : page.bands)
      if (placed.band != &*t_.pageFooter) {
        // The footer itself is left out of the check, as it takes the last 10 of the 100 mm; other
        // bands must end at 90 or above.
        EXPECT_LE(placed.y + placed.height, 90.0) << placed.band->name.toStdString();
      }
}

TEST_F(BandHeightInLayout, ARowThatWrappedTallerThanAPageIsNamedAndNothingFollows) {
  t_.detail = band(10, "detail");
  t_.summary = band(10, "summary");
  t_.pageFooter = band(10, "pageFooter");
  // Only row 3, counted from 0, grows to 95 mm, which exceeds the 90 mm of an empty page, so
  // starting a new page cannot help.
  paginate(5, [](const Band& b, int row) { return row == 3 && b.name == "detail" ? 95 : b.height; });
  ASSERT_TRUE(overflow_.has_value());
  EXPECT_EQ(overflow_->band, &*t_.detail);
  EXPECT_EQ(overflow_->row, 3);
  EXPECT_DOUBLE_EQ(overflow_->height, 95);
  EXPECT_DOUBLE_EQ(overflow_->room, 90);
}

TEST_F(BandHeightInLayout, AFooterThatWrappedTallerThanItsRoomIsNamed) {
  t_.detail = band(10, "detail");
  t_.pageFooter = band(10, "pageFooter");
  // The footer has 10 mm set aside. Grown to 14 it would run off the content area, so it is
  // reported just like a row that is too tall.
  paginate(2, [](const Band& b, int) { return b.name == "pageFooter" ? 14 : b.height; });
  ASSERT_TRUE(overflow_.has_value());
  EXPECT_EQ(overflow_->band, &*t_.pageFooter);
}

TEST(BandHeightAtRender, TextThatWouldRunOffThePageStopsTheRenderWithAMessage) {
  testing::ensureApplication();
  // The detail is declared at 6 mm, so the template passes the check at loading; only the wrapped
  // text makes the row too tall, and that shows first at rendering.
  const LoadResult loaded = Report::fromJson(R"({"page": {"size": "A4"},
      "pageFooter": {"height": 10, "elements": [{"type": "text", "text": "页脚", "width": 20}]},
      "detail": {"height": 6, "elements": [
        {"type": "field", "field": "V", "width": 30, "overflow": "wrap"}]}})",
                                             "TALL", {});
  ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
  MemoryRowSource rows({"V"});
  rows.addRow({"短"});
  // 5 characters repeated 120 times make 600 in a column 30 mm wide. The short row before it makes
  // this the second, which the message counts from 1, unlike the row index in the layout.
  rows.addRow({QString("很长的说明").repeated(120)});  // wraps to far more than a page
  lanshan::testing::TempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "tall.pdf").string()));
  const RenderResult r = loaded.report->render(rows, ReportVariables{}, printer);
  EXPECT_FALSE(r.ok()) << "a page that lost text was reported as printed";
  // No page may be reported as printed, although the first row would have fitted.
  EXPECT_EQ(r.pages, 0);
  EXPECT_TRUE(r.error.startsWith("报表“TALL”中第 2 行的报表带 detail 内容过多"))
      << r.error.toStdString();
}

}  // namespace
}  // namespace lanshan::report
