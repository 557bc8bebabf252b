// The list of recognised persons, DEGREE, over DEGREE1.DBF: every row in
// table order across pages with the heading of the level and series
// chosen, and the kit's DEGREE.DBF and DEGREE1.DBF as the program writes
// them.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "data/login_state.h"
#include "data/print_tables.h"
#include "report/report_fixture.h"
#include "report/report_runner.h"
#include "support/temp_dir.h"
#include "ui/scripted_interaction.h"

namespace lanshan::report {
namespace {

// Reads a kit table description. Lines of the form FIELD, name, type letter, length and optional
// decimals count; other lines are passed over. A missing decimals column becomes 0.
table::Structure kitStructure(const char* file) {
  QFile f(QString(LANSHAN_SOURCE_DIR "/install/tables/PRINT/") + file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
  table::Structure fields;
  for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
    const QStringList parts = line.simplified().split(' ');
    // simplified() folds runs of blanks and strips a trailing carriage return, so aligned columns
    // and Windows line ends split alike.
    if (parts.size() < 4 || parts[0] != "FIELD") continue;
    // The type letter is cast straight to the enum, which works only while the values of FieldType
    // are the letters themselves.
    fields.push_back({parts[1].toStdString(), static_cast<table::FieldType>(parts[2][0].toLatin1()),
                      parts[3].toInt(), parts.size() > 4 ? parts[4].toInt() : 0});
  }
  return fields;
}

TEST(DegreeList, KitTablesHaveTheStructureTheProgramWrites) {
  const table::Structure& program = data::PrintTables::degreeStructure();
  for (const char* file : {"DEGREE.txt", "DEGREE1.txt"}) {
    const table::Structure kit = kitStructure(file);
    // Must stop the test on a difference, because the loop below indexes both structures by the
    // kit's size. Both files are held against the same structure, so DEGREE and DEGREE1 have to
    // stay alike.
    ASSERT_EQ(kit.size(), program.size()) << file;
    for (std::size_t i = 0; i < kit.size(); ++i) {
      EXPECT_EQ(kit[i].name, program[i].name) << file << " field " << i;
      EXPECT_EQ(kit[i].type, program[i].type) << kit[i].name;
      EXPECT_EQ(kit[i].length, program[i].length) << kit[i].name;
    }
  }
}

class DegreeListTest : public ::testing::Test {
 protected:
  // The report is looked up in a reports folder below the directory given to the runner, so the
  // shipped template is copied there.
  void SetUp() override {
    testing::ensureApplication();
    std::filesystem::create_directories(dir_ / "reports");
    std::filesystem::copy_file(std::filesystem::path(LANSHAN_SOURCE_DIR) / "reports" / "DEGREE.json",
                               dir_ / "reports" / "DEGREE.json");
  }
  std::filesystem::path pdf() const { return dir_ / "degree.pdf"; }

  lanshan::testing::TempDir dir_;
  ui::ScriptedInteraction ui_;
};

TEST_F(DegreeListTest, PrintsEveryRowInOrderWithTheChosenLevelAndSeries) {
  auto t = table::Table::create(dir_ / "DEGREE1.DBF", data::PrintTables::degreeStructure());
  const int rows = 45;
  for (int n = 1; n <= rows; ++n) {
    auto r = t.blank();
    // Two digits with a leading zero: with 认定1 a search would also hit 认定10, and a missing row
    // could go unnoticed.
    r.setText("NAME", QString("认定%1").arg(n, 2, 10, QChar('0')).toStdString());
    r.setText("SEX", n % 2 ? "男" : "女");
    r.setText("COMPANY", "西郊区第一中学");
    r.setText("NPROFF", "中学一级教师");
    // Keeps the day between 01 and 28, so every date is valid: row 27 gives 28, row 28 gives 01
    // and row 45 gives 18.
    r.setText("EDATE", QString("2010/01/%1").arg(n % 28 + 1, 2, 10, QChar('0')).toStdString());
    t.append(r);
  }
  data::LoginState state;
  state.mycompname = "西郊区人事局";
  ReportVariables vars = ReportVariables::programWide(state);
  // Level and series come in as variables and not from the rows; the headings checked below must
  // repeat exactly these texts.
  vars.set("LEVELNAME", QStringLiteral("中级"));
  vars.set("SPECGRPNAME", QStringLiteral("中小学教师"));
  // Must agree with the number of rows appended above, as the printed total is compared with 45.
  vars.set("TOTALNUM", static_cast<long long>(rows));
  ReportRunner runner(ui_, RenderOptions{QDate(2024, 5, 6)});
  ASSERT_TRUE(runner.toPdf("DEGREE", dir_.path(), t, vars, pdf(), nullptr))
      << ui_.texts().join("\n").toStdString();
  // REPORT_PDF_OUT names a folder that keeps the PDF, to look at it.
  if (const QString out = qEnvironmentVariable("REPORT_PDF_OUT"); !out.isEmpty())
    std::filesystem::copy_file(pdf(), std::filesystem::path(out.toStdString()) / "DEGREE-45.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  const QString text = testing::pdfText(pdf());
  const int pages = testing::pdfPageCount(pdf());
  ASSERT_GE(pages, 2);
  qsizetype from = 0;
  for (int n = 1; n <= rows; ++n) {
    const qsizetype at = text.indexOf(QString("认定%1").arg(n, 2, 10, QChar('0')), from);
    // indexOf gives -1 for a row that is missing or stands before the previous one. Position 0 is
    // ruled out too, since the heading comes before the first row.
    ASSERT_GT(at, 0) << "row " << n << " missing or out of order";
    from = at;
  }
  EXPECT_TRUE(text.indexOf(QRegularExpression("合计：\\s*45\\s*人"), from) > 0);
  // mid() limits the check to real pages; a form feed after the last page would otherwise leave an
  // empty piece without headings.
  for (const QString& page : text.split('\f').mid(0, pages)) {
    EXPECT_TRUE(page.contains("认定级别：中级") && page.contains("认定系列：中小学教师"));
    EXPECT_TRUE(page.contains("姓名") && page.contains("认定资格"));
  }
}

TEST_F(DegreeListTest, EveryFieldItPrintsIsInTheWorkTable) {
  const LoadResult loaded = ReportRunner::load("DEGREE", dir_.path());
  ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
  const table::Structure& fields = data::PrintTables::degreeStructure();
  int printed = 0;
  for (const Element& e : loaded.report->definition().detail->elements) {
    if (e.kind != ElementKind::Field) continue;
    // Counted so that the test cannot pass on a detail band in which no fields were found.
    ++printed;
    EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                            [&](const table::FieldSpec& f) { return e.name == f.name.c_str(); }))
        << e.name.toStdString();
  }
  EXPECT_GE(printed, 10);
}

}  // namespace
}  // namespace lanshan::report
