// Cutting and wrapping at whole characters, groups and pagination.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QRegularExpression>

#include "report/memory_row_source.h"
#include "report/report.h"
#include "report/report_fixture.h"
#include "report/report_fonts.h"
#include "report/report_layout.h"
#include "report/report_runner.h"
#include "report/text_fit.h"
#include "support/temp_dir.h"

#include <QPrinter>

namespace lanshan::report {
namespace {

// Renders a JSON template into a PDF file and returns the text pdftotext reads back from it, so
// the tests judge the printed characters and not the layout structures. A template that does not
// load records a failure and yields an empty string.
QString renderToText(const QByteArray& json, const RowSource& rows, const ReportVariables& vars,
                     const std::filesystem::path& pdf) {
  const LoadResult loaded = Report::fromJson(json, "TEST", {});
  EXPECT_TRUE(loaded.ok()) << loaded.message().toStdString();
  // The explicit return is needed because EXPECT_TRUE carries on after a failure, and ASSERT_TRUE
  // cannot be used in a function that returns a value.
  if (!loaded.ok()) return {};
  {
    // The block ends the printer's life before pdftotext opens the file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    const RenderResult r = loaded.report->render(rows, vars, printer);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    // Works on the finished file, so it has to come after render() and before the text is read.
    ReportRunner::mendPrintedFile(printer);
  }
  return testing::pdfText(pdf);
}

// A 12 mm cell with 0.8 mm padding leaves 10.4 mm: two 10-point CJK
// characters (3.53 mm each) fit, three do not.
const QByteArray kNarrow = R"({
  "font": {"families": ["Noto Serif CJK SC"], "size": 10},
  "detail": {"height": 7, "elements": [
    {"type": "text", "text": "[", "x": 0, "width": 4},
    {"type": "field", "field": "V", "x": 4, "width": 12, "overflow": "OVERFLOW"},
    {"type": "text", "text": "]", "x": 16, "width": 4}]}
})";

struct CutCase {
  // Becomes the suffix of the test's name, where GoogleTest accepts only ASCII letters and digits;
  // that is why the Chinese values are not used as names.
  const char* name;
  const char* value;
  const char* printed;  // what the first line holds between the brackets
};

// Each case gets its own temporary folder, and the application exists before any font is measured.
class CutTest : public ::testing::TestWithParam<CutCase> {
 protected:
  void SetUp() override { testing::ensureApplication(); }
  lanshan::testing::TempDir dir_;
};

// "cutAtWidth" says so in the template; "cut" is its older name.
TEST_P(CutTest, ValueWiderThanItsColumnIsCutAtAWholeCharacter) {
  // Both spellings must give the same result. The second pass writes over the PDF of the first.
  for (const char* word : {"cutAtWidth", "cut"}) {
    MemoryRowSource rows({"V"});
    rows.addRow({QString::fromUtf8(GetParam().value)});
    QByteArray json = kNarrow;
    // The replacement is case-sensitive, so it changes the upper-case placeholder and leaves the
    // key "overflow" alone.
    json.replace("OVERFLOW", word);
    const QString text = renderToText(json, rows, {}, dir_ / "cut.pdf");
    // The layout mode of pdftotext may put spaces between a bracket and the value, so they are
    // kept out of the captured group.
    const auto m = QRegularExpression("\\[\\s*(\\S*)\\s*\\]").match(text);
    ASSERT_TRUE(m.hasMatch()) << word << ": " << text.toStdString();
    EXPECT_EQ(m.captured(1), QString::fromUtf8(GetParam().printed)) << word;
  }
}

// Five characters need about 17.6 mm and are cut to the two that fit in 10.4 mm. Two characters
// need about 7.1 mm and must come through uncut, as must a single one.
INSTANTIATE_TEST_SUITE_P(Values, CutTest,
                         ::testing::Values(CutCase{"Chinese", "一二三四五", "一二"},
                                           CutCase{"FitsWhole", "一二", "一二"},
                                           CutCase{"Single", "一", "一"}),
                         [](const auto& info) { return std::string(info.param.name); });

// With two characters to a line the first value takes three lines, 一二, 三四 and 五, and only then may
// the second row begin.
TEST(WrapTest, WrappedValueContinuesOnLinesBelowAndPushesTheNextRowDown) {
  testing::ensureApplication();
  lanshan::testing::TempDir dir;
  MemoryRowSource rows({"V"});
  rows.addRow({"一二三四五"});
  rows.addRow({"六"});
  QByteArray json = kNarrow;
  json.replace("OVERFLOW", "wrap");
  const QString text = renderToText(json, rows, {}, dir / "wrap.pdf");
  const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
  QStringList cells;
  // Drops blank lines, including one that holds only the form feed at the end of a page, then
  // strips brackets and spaces so that just the cell's own characters are compared.
  for (const QString& l : lines)
    if (!l.trimmed().isEmpty()) cells << l.simplified().remove('[').remove(']').remove(' ');
  // If the second row were not pushed down, 六 would share a line with 三四 and the list would have
  // fewer entries.
  EXPECT_EQ(cells, (QStringList{"一二", "三四", "五", "六"}));
}

// A template that does not ask for a cut never loses text: a value wider
// than its element continues below.
TEST(WrapTest, AValueIsWrappedUnlessTheTemplateAsksForACut) {
  testing::ensureApplication();
  lanshan::testing::TempDir dir;
  MemoryRowSource rows({"V"});
  rows.addRow({"一二三四五"});
  QByteArray json = kNarrow;
  // Takes out the leading comma together with the key, so the JSON stays valid.
  json.replace(R"(, "overflow": "OVERFLOW")", "");
  const QString text = renderToText(json, rows, {}, dir / "default.pdf");
  // The lines are joined by removing all white space, so the test checks that no character is lost
  // without fixing where the lines break. The copy is needed because remove() changes the string
  // it is called on.
  EXPECT_EQ(QString(text).remove(QRegularExpression("[\\s\\[\\]]")), "一二三四五") << text.toStdString();
}

// A group ends where the field's value changes from one row to the next. The rows 甲厂, 甲厂, 乙厂
// therefore make two groups, and the first footer must still print 甲厂 although the row after it
// already belongs to 乙厂.
TEST(GroupTest, GroupHeaderAndFooterFrameEachRunOfEqualValues) {
  testing::ensureApplication();
  lanshan::testing::TempDir dir;
  MemoryRowSource rows({"UNIT", "NAME"});
  rows.addRow({"甲厂", "张一"});
  rows.addRow({"甲厂", "张二"});
  rows.addRow({"乙厂", "李三"});
  const QByteArray json = R"({
    "detail": {"height": 6, "elements": [{"type": "field", "field": "NAME", "x": 10, "width": 30}]},
    "groups": [{"field": "UNIT",
      "header": {"height": 6, "elements": [{"type": "field", "field": "UNIT", "format": "单位：{value}", "x": 0, "width": 40}]},
      "footer": {"height": 6, "elements": [{"type": "field", "field": "UNIT", "format": "{value}完", "x": 0, "width": 40}]}}]
  })";
  // simplified() turns line breaks into single spaces and remove() then drops them, leaving one
  // string that shows the order of the bands.
  const QString text = renderToText(json, rows, {}, dir / "group.pdf").simplified().remove(' ');
  EXPECT_EQ(text, "单位：甲厂张一张二甲厂完单位：乙厂李三乙厂完");
}

TEST(TextFitTest, NeverCutsInsideACharacterOfTwoCodeUnits) {
  testing::ensureApplication();
  const QFont font = ReportFonts::resolve({{"Noto Serif CJK SC"}, 10}, {});
  const QFontMetricsF m(font);
  // U+20000 lies outside the basic plane, so QString stores it as two code units, a high and a low
  // surrogate. A cut between them would leave half a character.
  const QString text = QString("一") + QString::fromUcs4(U"\U00020000") + "二";
  // Room for one full-width character but not for two, which places the limit in the middle of the
  // surrogate pair.
  const double oneAndAHalf = m.horizontalAdvance("一") * 1.5;
  EXPECT_EQ(TextFit::cut(text, m, oneAndAHalf), "一");
  // A line that ends in a high surrogate has been split inside the pair; an empty line would mean
  // that wrapping made no progress.
  for (const QString& line : TextFit::wrap(text, m, oneAndAHalf))
    EXPECT_FALSE(line.isEmpty() || line.back().isHighSurrogate()) << line.toStdString();
  // Joining the lines must give back the text exactly, so wrapping may neither drop nor repeat
  // anything.
  EXPECT_EQ(TextFit::wrap(text, m, oneAndAHalf).join(""), text);
}

TEST(TextFitTest, AnAsciiWordThatFitsTheNextLineIsNotBroken) {
  testing::ensureApplication();
  const QFontMetricsF m(ReportFonts::resolve({{"Noto Serif CJK SC"}, 10}, {}));
  // The column ends exactly after CAD, so breaking purely by characters would split CADCAM there.
  // The extra 0.01 keeps rounding from pushing out text that just fits.
  const double width = m.horizontalAdvance("东岭大学 CAD") + 0.01;
  // The space before the word stays at the end of the first line; it is not swallowed by the
  // break.
  EXPECT_EQ(TextFit::wrap("东岭大学 CADCAM", m, width), (QStringList{"东岭大学 ", "CADCAM"}))
      << "the word goes whole to the next line";
  EXPECT_EQ(TextFit::wrap("东岭大学CADCAM", m, width), (QStringList{"东岭大学", "CADCAM"}))
      << "after a Chinese character too";
  // This is the width of C, A, D and C, so the first four letters fit and AM is left for the
  // second line.
  const double narrow = m.horizontalAdvance("C") * 2 + m.horizontalAdvance("A") +
                        m.horizontalAdvance("D") + 0.01;
  EXPECT_EQ(TextFit::wrap("CADCAM", m, narrow), (QStringList{"CADC", "AM"}))
      << "a word wider than the column is broken where it must be";
  EXPECT_EQ(TextFit::wrap("一二三四", m, m.horizontalAdvance("一二") + 0.01),
            (QStringList{"一二", "三四"}))
      << "Chinese text breaks between any two characters";
}

TEST(TextFitTest, KeepsLineBreaksOfTheText) {
  testing::ensureApplication();
  // A width of 1000 is far more than either character needs, so the only possible cause of a
  // second line is the newline itself.
  const QFontMetricsF m(ReportFonts::resolve({}, {}));
  EXPECT_EQ(TextFit::wrap("甲\n乙", m, 1000), (QStringList{"甲", "乙"}));
}

// The order of the list decides: an unknown family is skipped for the next one, and a list with
// nothing usable ends at Noto Serif CJK SC. The name "sans" must lead to the Sans family and not
// to that fallback.
TEST(FontTest, ChoosesTheFirstInstalledFamilyElseTheCjkFallback) {
  testing::ensureApplication();
  EXPECT_EQ(ReportFonts::firstInstalled({"No Such Font", "Noto Sans CJK SC"}), "Noto Sans CJK SC");
  EXPECT_EQ(ReportFonts::firstInstalled({"No Such Font"}), "Noto Serif CJK SC");
  EXPECT_EQ(ReportFonts::firstInstalled({"sans"}), "Noto Sans CJK SC");
}

// Pagination over fixed band heights: 100 mm of content, bands of 10 mm.
class PaginationTest : public ::testing::Test {
 protected:
  static Band band(double h) { return Band{h, {}, {}}; }
  // Appends rows numbered from 0 and paginates them without groups. The callback returns the
  // declared height, so no font is measured and page breaks follow from plain sums. Rows stay in
  // rows_, so a second call in the same test would add to them.
  std::vector<LaidOutPage> paginate(int rows, double height = 100) {
    for (int i = 0; i < rows; ++i) rows_.addRow({QString::number(i)});
    return ReportLayout::paginate(t_, rows_, {}, height,
                                  [](const Band& b, int) { return b.height; });
  }
  // Laid-out bands point into this template, and the tests recognise a band by comparing
  // addresses. It must therefore stay unchanged while the pages are in use.
  ReportTemplate t_;
  MemoryRowSource rows_{QStringList{"N"}};
};

TEST_F(PaginationTest, RowsThatDoNotFitGoToTheNextPageUnderTheRepeatedHeaders) {
  t_.title = band(10);
  t_.pageHeader = band(10);
  t_.columnHeader = band(10);
  t_.detail = band(10);
  t_.pageFooter = band(10);
  t_.summary = band(10);
  // Page 1: title, headers, 6 rows, footer. Page 2: headers, 6 rows,
  // footer (a seventh would fit, but not with the summary). Page 3:
  // headers, the last row, the summary, footer.
  const auto pages = paginate(13);
  // Stops the test here if the count is wrong, since the checks below index all three pages.
  ASSERT_EQ(pages.size(), 3u);
  // Reduces a page to the addresses of its bands. All bands here are 10 mm high, so the address is
  // what tells them apart.
  auto kinds = [&](const LaidOutPage& p) {
    std::vector<const Band*> out;
    for (const auto& b : p.bands) out.push_back(b.band);
    return out;
  };
  const auto first = kinds(pages[0]);
  EXPECT_EQ(first.front(), &*t_.title);
  EXPECT_EQ(first[1], &*t_.pageHeader);
  EXPECT_EQ(first[2], &*t_.columnHeader);
  EXPECT_EQ(std::count(first.begin(), first.end(), &*t_.detail), 6);
  const auto second = kinds(pages[1]);
  EXPECT_EQ(second[0], &*t_.pageHeader);
  EXPECT_EQ(second[1], &*t_.columnHeader);
  EXPECT_EQ(std::count(second.begin(), second.end(), &*t_.detail), 6);
  EXPECT_EQ(second.back(), &*t_.pageFooter);
  // The footer sits at the bottom, at 100 - 10 = 90 mm, although the two headers and six rows
  // above it end at 80 mm.
  EXPECT_DOUBLE_EQ(pages[1].bands.back().y, 90);
  // Counts detail rows across all pages: each must carry the next index, so a row lost, repeated
  // or out of order at a page break shows up.
  int expected = 0;
  for (const auto& p : pages)
    for (const auto& b : p.bands)
      if (b.band == &*t_.detail) {
        EXPECT_EQ(b.row, expected);
        ++expected;
      }
  EXPECT_EQ(expected, 13);
  EXPECT_EQ(kinds(pages[2]), (std::vector<const Band*>{&*t_.pageHeader, &*t_.columnHeader,
                                                       &*t_.detail, &*t_.summary, &*t_.pageFooter}));
  EXPECT_EQ(pages[2].bands[2].row, 12);
  // The summary carries the index of the last row.
  EXPECT_EQ(pages[2].bands[3].row, 12);
}

// The header and nine rows take all 100 mm, leaving nothing for the summary. Row 8 moves over with
// it so that the summary does not stand alone on a page.
TEST_F(PaginationTest, SummaryWithoutRoomTakesTheLastRowToTheNextPage) {
  t_.pageHeader = band(10);
  t_.detail = band(10);
  t_.summary = band(10);
  const auto pages = paginate(9);  // header + 9 rows fill the first page
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].bands.size(), 9u) << "the header and 8 rows";
  ASSERT_EQ(pages[1].bands.size(), 3u);
  EXPECT_EQ(pages[1].bands[0].band, &*t_.pageHeader);
  EXPECT_EQ(pages[1].bands[1].band, &*t_.detail);
  EXPECT_EQ(pages[1].bands[1].row, 8);
  EXPECT_EQ(pages[1].bands[2].band, &*t_.summary);
}

TEST_F(PaginationTest, SummaryThatFitsStaysAndALoneRowIsNotMoved) {
  t_.pageHeader = band(10);
  t_.detail = band(10);
  t_.summary = band(10);
  // The sum is 10 + 80 + 10 = 100 mm, so a band that ends exactly at the limit still counts as
  // fitting.
  EXPECT_EQ(paginate(8).size(), 1u) << "header, 8 rows and the summary fill one page";
  // A page holding nothing of the body yet keeps its row.
  ReportTemplate tall;
  tall.pageHeader = band(10);
  tall.detail = band(85);
  // Header and row take 95 mm and the summary would need 105. Moving the row would leave only a
  // header on the first page, so the summary goes over alone.
  tall.summary = band(10);
  MemoryRowSource one{QStringList{"N"}};
  one.addRow({"0"});
  const auto pages = ReportLayout::paginate(tall, one, {}, 100,
                                            [](const Band& b, int) { return b.height; });
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].bands.size(), 2u) << "the row stays under the header";
}

TEST_F(PaginationTest, GroupHeaderIsKeptWithItsFirstRow) {
  t_.detail = band(10);
  // The group has a header but no footer, so a group of one row is just two bands.
  t_.groups.push_back(Group{"N", band(10), std::nullopt});
  // Every row is its own group: header + row take 20 mm, 5 pairs a page.
  std::vector<int> fields{0};
  for (int i = 0; i < 6; ++i) rows_.addRow({QString::number(i)});
  // Four pairs take 80 mm. The fifth header would still fit, ending at 90 mm, but its row would
  // end at 100, beyond the 95 available, so both move on. The fixture's helper is not used because
  // it passes no group fields.
  const auto pages = ReportLayout::paginate(t_, rows_, fields, 95,
                                            [](const Band& b, int) { return b.height; });
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].bands.size(), 8u);  // 4 pairs; the fifth header goes with its row
  EXPECT_EQ(pages[1].bands.front().band, &*t_.groups[0].header);
}

// Without rows there is still a page, and it holds the title and the summary but no detail band.
TEST_F(PaginationTest, EmptyTablePrintsOnePageWithTheSummary) {
  t_.title = band(10);
  t_.detail = band(10);
  t_.summary = band(10);
  const auto pages = paginate(0);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].bands.size(), 2u);
  EXPECT_EQ(pages[0].bands[1].band, &*t_.summary);
}

}  // namespace
}  // namespace lanshan::report

namespace lanshan::report {
namespace {

struct PageCase {
  const char* name;
  // JSON text of the template's "page" object, pasted as it is into the template.
  const char* page;
  double width, height;  // the page as it lies, millimetres
  double left, top;      // margins
};

class PageLayoutTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageLayoutTest, PaperOrientationAndMarginsAreTheTemplates) {
  // The otherwise empty detail band is there because a template without any band is refused on
  // loading.
  const QByteArray json =
      QByteArray(R"({"page": )") + GetParam().page + R"(, "detail": {"height": 5}})";
  const LoadResult loaded = Report::fromJson(json, "TEST", {});
  ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
  // The layout is read straight from the loaded report, so nothing has to be printed.
  const QPageLayout layout = loaded.report->pageLayout();
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  EXPECT_NEAR(full.width(), GetParam().width, 0.5);
  EXPECT_NEAR(full.height(), GetParam().height, 0.5);
  EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).left(), GetParam().left, 0.01);
  EXPECT_NEAR(layout.margins(QPageLayout::Millimeter).top(), GetParam().top, 0.01);
}

// Margins that are not given come out as 10 mm. Landscape swaps width and height, also for a
// custom size: 279 by 377 turned lies as 377 by 279, while the custom page without an orientation
// keeps its sides as written.
INSTANTIATE_TEST_SUITE_P(
    Papers, PageLayoutTest,
    ::testing::Values(
        PageCase{"A4Portrait", R"({"size": "A4"})", 210, 297, 10, 10},
        PageCase{"A4Landscape", R"({"size": "A4", "orientation": "landscape"})", 297, 210, 10, 10},
        PageCase{"A3LandscapeWithMargins",
                 R"({"size": "A3", "orientation": "landscape", "margins": {"left": 15, "top": 20}})",
                 420, 297, 15, 20},
        PageCase{"WideContinuous", R"({"size": "custom", "width": 377, "height": 279})", 377, 279,
                 10, 10},
        PageCase{"CustomTurned",
                 R"({"size": "custom", "width": 279, "height": 377, "orientation": "landscape"})",
                 377, 279, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::report
