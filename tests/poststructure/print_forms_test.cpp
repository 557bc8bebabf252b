// STPRINT and the blank form printed into PDF files and read back.
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>

#include "poststructure/datatable_print.h"
#include "poststructure/stlist1.h"
#include "poststructure/stprint.h"
#include "post_structure_fixture.h"
#include "report/report_runner.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::poststructure::testing {
namespace {

// Gives the text of a PDF by running pdftotext, with "-" sending the result to standard output. If
// the tool is missing, fails or takes over a minute, the result is empty, so a contains() check on
// it fails and the test does not pass unnoticed.
QString pdfText(const std::filesystem::path& pdf) {
  QProcess p;
  p.start("pdftotext", {"-layout", "-enc", "UTF-8", QString::fromStdString(pdf.string()), "-"});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// One district with two departments and one listed unit. Each run of STPRINT adds to printed and
// templates, which grow together, so the same index gives a form's file and its template.
class PrintForms : public ::testing::Test {
 protected:
  PrintForms() : office("810", "西郊区人事局") {
    lanshan::testing::qtApp();
    addUnit(office.inst, data::TableCatalogue::kSubcomp, "810001", "西郊区教育局");
    addUnit(office.inst, data::TableCatalogue::kSubcomp, "810002", "西郊区卫生局");
    addUnit(office.inst, data::TableCatalogue::kSsubcomp, "810001001", "西郊区第一中学");
  }
  // save() gives a false value when it succeeds. A failed ASSERT leaves only this helper, and the
  // test that called it goes on.
  void store(const StructureRecord& r) { ASSERT_FALSE(office.store().save(r, "", false)); }
  // Runs STPRINT; each form it prints goes to a PDF file of its own.
  void runPrint(bool wide, std::function<int(QDialog&)> list = {}) {
    // The answer selects the template set: Yes leads to STRUCT1 and STRUCT2, No to the same names
    // with an A at the end. It is queued before run(), which asks for it.
    interaction.answerNext(wide ? ui::Answer::Yes : ui::Answer::No);
    // Without a handler from the test, a list that opens is itself a failure; this is how a test
    // proves that printing started without one.
    ctx.forms().runModal = list ? list : [](QDialog&) -> int {
      ADD_FAILURE() << "no list expected";
      return 0;
    };
    Stprint print(ctx, nullptr);
    print.setOutput([this](const QString& name, const report::RowSource& rows,
                           const report::ReportVariables& vars) {
      report::ReportRunner runner(interaction);
      // The number is taken before the file is added to the list, so the first form is form0.pdf.
      // The form is noted before it is rendered, so a failed one still counts in printed.
      const auto pdf = office.inst.root() / ("form" + std::to_string(printed.size()) + ".pdf");
      templates.push_back(name);
      printed.push_back(pdf);
      const bool ok =
          runner.toPdf(name, std::filesystem::path(LANSHAN_SOURCE_DIR), rows, vars, pdf, nullptr);
      // When REPORT_PDF_OUT names a folder, finished PDFs are copied there to be looked at. The
      // names start at form0.pdf in each test, so a later test overwrites the files of an earlier
      // one.
      if (const QString out = qEnvironmentVariable("REPORT_PDF_OUT"); !out.isEmpty() && ok)
        std::filesystem::copy_file(pdf, std::filesystem::path(out.toStdString()) / pdf.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
      return ok;
    });
    print.run();
  }
  QStringList announcements() const {
    QStringList out;
    for (const auto& m : interaction.messages())
      if (m.text.startsWith("将要打印")) out << m.text;
    return out;
  }

  // The order of these members matters: ctx is built from office and interaction, so both have to
  // stand above it.
  Office office;
  ui::ScriptedInteraction interaction;
  ui::Context ctx{office.state, office.inst.places(), interaction};
  std::vector<std::filesystem::path> printed;
  QStringList templates;
};

// The records are stored in the order 2, 1, 3, so the printed order cannot come from the order of
// entry. Unit 810001002 is not in the unit list of this office, yet it gets a row because it has a
// record.
TEST_F(PrintForms, FundingKindsPrintInTheOrderOneThreeTwoThenTheCombination) {
  store(unitRecord("810002", "2", 1));
  store(unitRecord("810001001", "1", 3));
  StructureRecord partial = unitRecord("810001002", "3", 2);
  store(partial);
  int lists = 0;
  runPrint(false, [&](QDialog& d) {
    ++lists;
    auto* list = dynamic_cast<Stlist1*>(&d);
    EXPECT_NE(list, nullptr);
    if (!list) return 0;
    auto* rows = list->list();
    EXPECT_EQ(rows->topLevelItemCount(), 5);  // 810, 810001, two units, 810002
    EXPECT_EQ(rows->topLevelItem(1)->text(0), "810001");
    EXPECT_EQ(rows->topLevelItem(1)->text(1), "西郊区教育局");
    // Row 0 is the district 810 itself, so the forms add up the records of all three units below
    // it.
    rows->setCurrentItem(rows->topLevelItem(0));
    list->findChild<QPushButton*>("cmdOk")->click();
    return 1;
  });
  // The list is asked for once and its choice holds for all eight forms.
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(announcements(),
            (QStringList{"将要打印《事业单位专业技术人员聘任年报表》(全额拨款)，请准备好打印机！",
                         "将要打印《事业单位专业技术人员聘任年报表》(差额拨款)，请准备好打印机！",
                         "将要打印《事业单位专业技术人员聘任年报表》(自收自支)，请准备好打印机！",
                         "将要打印《事业单位专业技术人员聘任年报表》(全额、差额、自收自支)，请准备好打印机！",
                         "将要打印《事业单位专业技术职务岗位结构年审报表》(全额拨款)，请准备好打印机！",
                         "将要打印《事业单位专业技术职务岗位结构年审报表》(差额拨款)，请准备好打印机！",
                         "将要打印《事业单位专业技术职务岗位结构年审报表》(自收自支)，请准备好打印机！",
                         "将要打印《事业单位专业技术职务岗位结构年审报表》(全额、差额、自收自支)，请准备好打印机！"}));
  // Two forms times four runs, three kinds and the combination, make eight. Indexes 0 to 3 are the
  // first form and 4 to 7 the second, so printed[6] is the second form for 自收自支.
  ASSERT_EQ(printed.size(), 8u);
  EXPECT_EQ(templates.front(), "STRUCT1A");
  EXPECT_EQ(templates.back(), "STRUCT2A");
  const QString full = pdfText(printed[0]);
  EXPECT_TRUE(full.contains("事业单位专业技术人员聘任年报表"));
  EXPECT_TRUE(full.contains("拨款情况：全额拨款"));
  EXPECT_TRUE(full.contains("填报单位：西郊区人事局"));
  EXPECT_TRUE(full.contains("工程技术"));
  EXPECT_TRUE(pdfText(printed[1]).contains("拨款情况：差额拨款"));
  EXPECT_TRUE(pdfText(printed[2]).contains("自收自支(企业化管理)"));
  EXPECT_TRUE(pdfText(printed[3]).contains("全额、差额、自收自支合计"));
  const QString form2 = pdfText(printed[6]);
  EXPECT_TRUE(form2.contains("事业单位专业技术职务岗位结构年审报表"));
  EXPECT_TRUE(form2.contains("自收自支（企业化管理）"));
  EXPECT_TRUE(form2.contains("卫生"));
  // The line of 已聘总数 in the combination: 6 + 5 + 4 appointed in each of two series.
  const QString combined = pdfText(printed[3]);
  const QStringList lines = combined.split('\n');
  QString total;
  for (const QString& l : lines)
    if (l.contains("已聘总数")) total = l.simplified();
  // simplified() folds the runs of spaces that -layout leaves between columns, so the start of the
  // line can be compared with single spaces. If no line matched, total is empty and the check
  // fails.
  EXPECT_TRUE(total.startsWith("合计 已聘总数 30 15")) << total.toStdString();
}

TEST_F(PrintForms, AUnitWithARecordOfItsOwnPrintsAtOnceForOneKindOnly) {
  office.state.mycompcode = "810001";
  office.state.mycompname = "西郊区教育局";
  store(unitRecord("810001", "1"));
  // The office has a record under its own code, so no list may open. One funding kind gives one
  // run of each of the two forms, and no combination follows.
  runPrint(true);
  EXPECT_EQ(announcements().size(), 2);
  ASSERT_EQ(templates, (QStringList{"STRUCT1", "STRUCT2"}));
  EXPECT_TRUE(pdfText(printed[0]).contains("填报单位：西郊区教育局"));
}

TEST_F(PrintForms, ASumTooWideStopsBeforeAnythingPrints) {
  for (const char* code : {"810001001", "810001002"}) {
    StructureRecord r = unitRecord(code, "1");
    r.series[3] = {};
    // Each record is correct by itself, with 600000 in the figure and in its sum. Together they
    // make 1200000, past the 999999 that six characters can hold.
    r.series[3][0] = 600000;
    r.series[3][13] = 600000;
    store(r);
  }
  runPrint(false, [](QDialog& d) {
    auto* list = dynamic_cast<Stlist1*>(&d);
    list->list()->setCurrentItem(list->list()->topLevelItem(0));
    list->findChild<QPushButton*>("cmdOk")->click();
    return 1;
  });
  // The width is tested before the first form goes out, so not even a part of the set is printed.
  EXPECT_TRUE(printed.empty());
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_EQ(interaction.messages().back().text,
            "<西郊区人事局(全额拨款)>的全部系列合计数超出了数据的宽度，不能继续！");
}

TEST_F(PrintForms, NoRecordsAndAbandonedListPrintNothing) {
  runPrint(false);
  EXPECT_EQ(interaction.messages().back().text, Stprint::kNoData);
  store(unitRecord("810001001", "1"));
  // Now there is a record, so the list opens and is cancelled. printed collects over both runs, so
  // the one check at the end covers the empty store and the cancelled list alike.
  runPrint(false, [](QDialog& d) {
    d.findChild<QPushButton*>("cmdCancel")->click();
    return 0;
  });
  EXPECT_TRUE(printed.empty());
}

TEST_F(PrintForms, BlankFormPrintsTheSeriesOfTheShippedTable) {
  DataTablePrint blank(ctx, nullptr);
  QString used;
  // This callback gets the table itself as its rows, with no variables, since the blank form
  // carries no figures of an office.
  blank.setOutput([&](const QString& name, const table::Table& rows) {
    used = name;
    report::ReportRunner runner(interaction);
    return runner.toPdf(name, std::filesystem::path(LANSHAN_SOURCE_DIR), rows,
                        report::ReportVariables{}, office.inst.root() / "blank.pdf", nullptr);
  });
  ASSERT_TRUE(blank.printBlankForm());
  EXPECT_EQ(used, "STRUCT3A");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, "");
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::None);
  // The text is read here because the datatable() call below writes its own form into the same
  // blank.pdf.
  const QString text = pdfText(office.inst.root() / "blank.pdf");
  EXPECT_TRUE(text.contains("事业单位专业技术人员结构原始数据采集表"));
  EXPECT_TRUE(text.contains("文物博物馆"));
  interaction.answerNext(ui::Answer::Yes);
  ASSERT_TRUE(blank.datatable());
  EXPECT_EQ(used, "STRUCT3");
  EXPECT_EQ(interaction.messages().back().text,
            "将要打印《事业单位专业技术人员结构比例原始数据采集表》，请准备好打印机！");
}

}  // namespace
}  // namespace lanshan::poststructure::testing
