// The applicant lists NOCODE (narrow printer, A4) and NOCODE1 (wide
// printer) over PERBASE0.DBF with TOTALNUM, rendered to PDF and read back.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "data/login_state.h"
#include "report/report_fixture.h"
#include "report/report_runner.h"
#include "support/temp_dir.h"
#include "ui/scripted_interaction.h"

namespace lanshan::report {
namespace {

using testing::ensureApplication;

struct ListCase {
  const char* name;
  double widthMm, heightMm;  // the page as it lies
};

// Runs each test once per template. A fresh folder receives a copy of the shipped JSON, so it is
// the delivered template that is tested.
class ApplicantListTest : public ::testing::TestWithParam<ListCase> {
 protected:
  void SetUp() override {
    ensureApplication();
    std::filesystem::create_directories(dir_ / "reports");
    std::filesystem::copy_file(
        std::filesystem::path(LANSHAN_SOURCE_DIR) / "reports" / (std::string(GetParam().name) + ".json"),
        dir_ / "reports" / (std::string(GetParam().name) + ".json"));
  }

  // Builds a work table of the given number of rows, prints it to PDF and returns the text read
  // back. A failed print is recorded with the messages shown to the user and gives an empty
  // string, so later text checks fail as well.
  QString render(int rows) {
    table::Table t = testing::makePerbase0(dir_ / "PRINT" / "PERBASE0.DBF", rows);
    data::LoginState state;
    state.mycompname = "市人力资源和社会保障局";
    ReportVariables vars = ReportVariables::programWide(state);
    // The total is handed in as a variable taken from the table, so the number printed after 合计
    // must equal the rows made here, 0 included.
    vars.set("TOTALNUM", static_cast<long long>(t.count()));
    // The fixed day is what the page check expects as 打印日期：2024年5月6日; with the current date that
    // check would fail.
    ReportRunner runner(ui_, RenderOptions{QDate(2024, 5, 6)});
    const bool ok = runner.toPdf(GetParam().name, dir_.path(), t, vars, pdf(), nullptr);
    EXPECT_TRUE(ok) << ui_.texts().join("\n").toStdString();
    keepCopy(QString("%1-%2.pdf").arg(GetParam().name).arg(rows));
    return ok ? testing::pdfText(pdf()) : QString();
  }

  std::filesystem::path pdf() const { return dir_ / "list.pdf"; }

  // REPORT_PDF_OUT names a folder that keeps the PDFs, to look at them.
  void keepCopy(const QString& name) const {
    const QString out = qEnvironmentVariable("REPORT_PDF_OUT");
    // Does nothing unless the variable is set and the PDF exists. The folder it names must exist
    // already, since copy_file does not create one.
    if (out.isEmpty() || !std::filesystem::exists(pdf())) return;
    std::filesystem::copy_file(pdf(), std::filesystem::path(out.toStdString()) / name.toStdString(),
                               std::filesystem::copy_options::overwrite_existing);
  }

  lanshan::testing::TempDir dir_;
  ui::ScriptedInteraction ui_;
};

TEST_P(ApplicantListTest, PrintsEveryRowInTableOrderAcrossPages) {
  const int rows = 70;
  const QString text = render(rows);
  const int pages = testing::pdfPageCount(pdf());
  ASSERT_GE(pages, 2) << "70 rows should not fit one page";

  // Each search begins where the previous row ended. A row printed too early, or not at all, is
  // therefore not found, even if its text stands elsewhere.
  qsizetype from = 0;
  int lastPage = 0;
  for (int n = 1; n <= rows; ++n) {
    // Ties number, name, sex and birth date to one line start, so a value that slipped into a
    // neighbouring row does not match. The date is escaped because its punctuation could have a
    // meaning in a pattern.
    const QRegularExpression row(
        QString("^\\s*%1\\s+%2\\s+%3\\s+%4\\s")
            .arg(n)
            .arg(testing::sampleValue(n, "NAME"), testing::sampleValue(n, "SEX"),
                 QRegularExpression::escape(testing::sampleValue(n, "BIRTHDATE"))),
        QRegularExpression::MultilineOption);
    const auto m = row.match(text, from);
    ASSERT_TRUE(m.hasMatch()) << "row " << n << " missing or out of order";
    from = m.capturedEnd();
    // Pages are separated by form feeds, so the feeds before the row plus one give its page: two
    // feeds mean page 3.
    const int page = static_cast<int>(text.left(m.capturedStart()).count('\f')) + 1;
    EXPECT_GE(page, lastPage);
    lastPage = page;
  }
  // The last row must stand on the last page, so the total may not be pushed onto a page of its
  // own.
  EXPECT_EQ(lastPage, pages);
  EXPECT_TRUE(text.indexOf(QRegularExpression("合计：\\s*70\\s*人"), from) > 0)
      << "the total follows the last row";

  const QStringList pageTexts = text.split('\f');
  for (int p = 1; p <= pages; ++p) {
    const QString& page = pageTexts[p - 1];
    EXPECT_TRUE(page.contains(QRegularExpression(QString("第\\s*%1\\s*页，\\s*共\\s*%2\\s*页").arg(p).arg(pages))))
        << "page number on page " << p;
    EXPECT_TRUE(page.contains("姓名") && page.contains("出生日期")) << "column header on page " << p;
    EXPECT_TRUE(page.contains("单位：市人力资源和社会保障局")) << "unit on page " << p;
    EXPECT_TRUE(page.contains("打印日期：2024年5月6日"));
  }
  EXPECT_TRUE(pageTexts[0].contains("市内评审人员名单（未编码人员）"));
  // The range covers the CJK Radicals Supplement and the Kangxi Radicals. Some of these look like
  // ordinary characters, as ⼈ (U+2F08) does like 人 (U+4EBA), so a wrong mapping is invisible on
  // paper but breaks searching and copying.
  const auto radical = QRegularExpression("[\\x{2E80}-\\x{2FDF}]").match(text);
  EXPECT_FALSE(radical.hasMatch()) << "copied text holds the radical " << radical.captured().toStdString();
}

TEST_P(ApplicantListTest, PageHasTheSizeOfItsPrinter) {
  render(3);
  const QString size = testing::pdfPageSize(pdf());
  const auto m = QRegularExpression("([\\d.]+) x ([\\d.]+) pts").match(size);
  ASSERT_TRUE(m.hasMatch()) << size.toStdString();
  // A PDF point is 1/72 inch, so 297 mm reads as about 842 pts. The 1 mm tolerance takes up
  // rounding of the page size.
  const double mm = 25.4 / 72;
  EXPECT_NEAR(m.captured(1).toDouble() * mm, GetParam().widthMm, 1.0);
  EXPECT_NEAR(m.captured(2).toDouble() * mm, GetParam().heightMm, 1.0);
}

// Compares the names in the template with the structure of the work table without printing, so a
// misspelt field is reported by name. Only the detail band is looked at, and there only elements
// of kind Field.
TEST_P(ApplicantListTest, EveryFieldItPrintsIsInTheWorkTable) {
  const table::Structure fields = testing::perbase0Structure();
  const LoadResult loaded = ReportRunner::load(GetParam().name, dir_.path());
  ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
  for (const Element& e : loaded.report->definition().detail->elements) {
    if (e.kind != ElementKind::Field) continue;
    const bool found = std::any_of(fields.begin(), fields.end(),
                                   [&](const table::FieldSpec& f) { return e.name == f.name.c_str(); });
    EXPECT_TRUE(found) << e.name.toStdString();
  }
}

// With no rows there is still one page, numbered 1 of 1, and a total of 0; a report that paginated
// by rows alone would give none.
TEST_P(ApplicantListTest, EmptyListStillPrintsItsHeadingAndTotal) {
  const QString text = render(0);
  EXPECT_EQ(testing::pdfPageCount(pdf()), 1);
  EXPECT_TRUE(text.contains(QRegularExpression("合计：\\s*0\\s*人")));
  EXPECT_TRUE(text.contains(QRegularExpression("第\\s*1\\s*页，\\s*共\\s*1\\s*页")));
}

// The sizes are as the sheet lies, width first: A4 on its side for NOCODE, 377 by 279 mm for
// NOCODE1. The names serve both as template file names and as test names, so they must stay plain
// identifiers.
INSTANTIATE_TEST_SUITE_P(Lists, ApplicantListTest,
                         ::testing::Values(ListCase{"NOCODE", 297, 210},
                                           ListCase{"NOCODE1", 377, 279}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::report
