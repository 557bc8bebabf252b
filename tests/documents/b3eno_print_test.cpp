// B3ENO over a demo installation whose applicants and recognised persons
// are replaced by a small fixture: which notices a range prints, of which
// kind, in which print, and what the printed pages say (read back from the
// PDF files the prints write).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRegularExpression>
#include <map>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "documents/b3eno.h"
#include "documents/b3eno_run.h"
#include "support/installation.h"
#include "support/pdf_text.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::documents {
namespace {

using C = data::TableCatalogue;
using Values = std::map<std::string, std::string>;

using lanshan::testing::pdfText;
using lanshan::testing::solid;

// The document number printed at the head of each page, in page order.
QStringList numberLines(const std::filesystem::path& pdf) {
  QStringList out;
  for (const QString& page : pdfText(pdf).split('\f', Qt::SkipEmptyParts)) {
    const auto m = QRegularExpression(QStringLiteral("[西青]职任〔2026〕(\\d+)号")).match(solid(page));
    if (m.hasMatch()) out << m.captured(1);
  }
  return out;
}

// Each test fills emptied tables with its own persons, runs a range and then looks at three
// things: the counts the run returns, the messages the scripted interaction collected and the text
// of the PDF files.
class B3enoPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the form or any printing, so this comes first.
    lanshan::testing::qtApp();
    // The demo rows go, so the counts in the tests depend only on what the fixture adds. The
    // tables are opened exclusively for this.
    for (const auto& t : {C::kPerbase, C::kPerb, C::kZcFdate})
      store_.open(t, table::Access::Exclusive).zap();
    add(C::kZcFdate, {{"FILENO", "20260005"}, {"FDATE", "20260915"}, {"KDATE", "20260830"}});
    state_.mycompcode = "810";
  }

  // Fields that are not named keep the blank row's value. The table is opened and released on each
  // call, so no handle is left open when a run starts.
  void add(const data::CatalogueTable& t, const Values& values) {
    auto table = store_.open(t);
    auto r = table.blank();
    for (const auto& [f, v] : values) r.setText(f, v);
    table.append(r);
  }
  // The three codes specgrp, dspec and nproff are what the tests vary to get one kind of notice or
  // another; the remaining fields are the same for everyone.
  void applicant(const std::string& code, const std::string& name, const std::string& specgrp,
                 const std::string& dspec, const std::string& nproff, const std::string& fileno) {
    add(C::kPerbase, {{"CODE", code}, {"SUBCOMP", "001"}, {"NAME", name}, {"COMPANY", "西郊区建设公司"},
                      {"LEVEL", "03"}, {"SPECGRP", specgrp}, {"DSPEC", dspec}, {"NPROFF", nproff},
                      {"ZC_FILENO", fileno}, {"ZC_FDATE", "20260915"}, {"TPRESULT", "1"}});
  }
  // Recognised persons live in a table of their own and have no such codes. The number alone
  // decides whether a range reaches them.
  void recognised(const std::string& name, const std::string& fileno) {
    add(C::kPerb, {{"CODE", "81000114"}, {"NAME", name}, {"COMPANY", "西郊区第一中学"}, {"CLASS", "1"},
                   {"LEVEL", "4"}, {"NPROFF", "320"}, {"ZC_FILENO", fileno}, {"ZC_FDATE", "20260915"}});
  }
  // The mixed range of the tests: evaluation, assessment and recognition
  // numbers with a gap and numbers outside.
  void mixedRange() {
    applicant("8104010001", "李明", "401", "101", "301", "20260003");
    recognised("周晓岚", "20260004");
    applicant("8104020001", "王芳", "402", "601", "310", "20260005");  // test and assessment
    applicant("8104010002", "赵强", "401", "102", "302", "20260005");  // evaluation, same number
    applicant("8104030001", "孙丽", "403", "999", "399", "20260007");  // fits no range: evaluation
    applicant("8104010003", "钱进", "401", "101", "301", "20260009");  // outside
    recognised("吴悦", "20260002");                                     // outside
  }

  NoticeContext context() { return {inst_.places(), state_.folders, "810", ui_, nullptr}; }
  std::filesystem::path stem() const { return inst_.root() / "notices"; }
  // A series numbers its prints from 1, so the first is notices-1.pdf and a second print of the
  // same output is notices-2.pdf.
  std::filesystem::path printed(int n) const {
    return inst_.root() / ("notices-" + std::to_string(n) + ".pdf");
  }

  lanshan::testing::Installation inst_{lanshan::testing::Installation::Tables::Demo};
  data::LoginState state_;
  // Built from inst_ and state_, so it has to stay declared after both: members are initialised in
  // the order of declaration.
  data::NoticeStore store_{inst_.places(), state_.folders};
  ui::ScriptedInteraction ui_;
};

TEST_F(B3enoPrint, ARangePrintsEveryKindOfNoticeOfItsNumbersOnOnePrint) {
  mixedRange();
  B3enoRun run(context(), report::ReportOutput::pdfSeries(stem()));
  const auto c = run.run(20260003, 20260008);
  ASSERT_TRUE(c.ok) << ui_.texts().join("\n").toStdString();
  EXPECT_EQ(c.numbers, 4);  // 3, 4, 5, 7: 6 and 8 nobody bears
  // The notices add up to five over four numbers, because number 5 gives one evaluation and one
  // assessment notice.
  EXPECT_EQ(c.evaluation, 3);
  EXPECT_EQ(c.assessment, 1);
  EXPECT_EQ(c.recognition, 1);
  // The rows match the applicants of each kind: 李明, 赵强 and 孙丽 here, 王芳 alone in the other table.
  EXPECT_EQ(store_.open(C::kFileChk).count(), 3u);
  EXPECT_EQ(store_.open(C::kFileCkk).count(), 1u);

  // One message, one print: the one-page notices of every kind together.
  ASSERT_EQ(ui_.messages().size(), 1u) << ui_.texts().join("\n").toStdString();
  EXPECT_EQ(ui_.messages()[0].text, QString::fromUtf8(B3enoRun::kSinglePages));
  EXPECT_EQ(ui_.messages()[0].title, QStringLiteral("系统提示"));
  EXPECT_EQ(run.output().runs(), std::vector<QString>{"ZC_FILE1"});
  ASSERT_TRUE(std::filesystem::exists(printed(1)));
  EXPECT_FALSE(std::filesystem::exists(printed(2)));

  // The recognition notice as the walk met it, then the evaluation notices,
  // then the test-and-assessment notice (its number keeps its four digits).
  EXPECT_EQ(numberLines(printed(1)), (QStringList{"4", "3", "5", "7", "0005"}));
  // The pages are in the order just checked: index 0 is number 4, index 2 is 赵强's number 5, index
  // 3 is number 7 and index 4 is 王芳's 0005.
  const QStringList pages = pdfText(printed(1)).split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 5);
  EXPECT_TRUE(solid(pages[0]).contains("周晓岚"));
  EXPECT_TRUE(solid(pages[2]).contains("赵强"));
  EXPECT_FALSE(solid(pages[2]).contains("王芳")) << "each notice has only its own persons";
  EXPECT_TRUE(solid(pages[4]).contains("王芳"));
  EXPECT_FALSE(solid(pages[4]).contains("赵强"));
  EXPECT_TRUE(solid(pages[3]).contains("孙丽"));
  for (const char* outside : {"钱进", "吴悦"})
    EXPECT_FALSE(solid(pages.join("")).contains(outside)) << outside;
}

TEST_F(B3enoPrint, LongNoticesPrintAfterTheirOwnMessageOnlyWhenThereAreSome) {
  // Forty applicants of one number and one kind, with codes from 8104010010 to 8104010049, make a
  // single notice too long for one page.
  for (int i = 0; i < 40; ++i)
    applicant("81040100" + std::to_string(10 + i), i % 2 ? "张三" : "李四五", "401", "101", "301",
              "20260003");
  B3enoRun run(context(), report::ReportOutput::pdfSeries(stem()));
  ASSERT_TRUE(run.run(20260003, 20260003).ok);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, QString::fromUtf8(B3enoRun::kTwoSided));
  // The table holds one row for each printed page. The exact count is left open, as long as there
  // are at least two.
  const auto pages = store_.open(C::kRzfile2).count();
  ASSERT_GE(pages, 2u);
  EXPECT_EQ(pdfText(printed(1)).split('\f', Qt::SkipEmptyParts).size(), static_cast<int>(pages));

  // With a one-page notice beside it, the single pages come first.
  ui_.clear();
  recognised("周晓岚", "20260004");
  B3enoRun both(context(), report::ReportOutput::pdfSeries(inst_.root() / "both"));
  ASSERT_TRUE(both.run(20260001, 20260009).ok);
  ASSERT_EQ(ui_.messages().size(), 2u);
  EXPECT_EQ(ui_.messages()[0].text, QString::fromUtf8(B3enoRun::kSinglePages));
  EXPECT_EQ(ui_.messages()[1].text, QString::fromUtf8(B3enoRun::kTwoSided));
  // The first file of the new series holds the short notice only; the long one goes to the print
  // after it.
  EXPECT_EQ(numberLines(inst_.root() / "both-1.pdf"), QStringList{"4"});
}

TEST_F(B3enoPrint, ARangeNobodyBearsOrTurnedRoundPrintsNothingSilently) {
  mixedRange();
  // One range has its first number above its last, the other ends below every number in the
  // fixture. Both count as success with nothing done, not as an error.
  for (const auto& [first, last] : {std::pair{20260008LL, 20260003LL}, {20251000LL, 20259999LL}}) {
    SCOPED_TRACE(first);
    B3enoRun run(context(), report::ReportOutput::pdfSeries(stem()));
    const auto c = run.run(first, last);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.numbers, 0);
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_TRUE(run.output().runs().empty());
    // Nothing may be left in either page table, neither for short notices nor for long ones.
    EXPECT_EQ(store_.open(C::kRzfile1).count() + store_.open(C::kRzfile2).count(), 0u);
  }
}

TEST_F(B3enoPrint, ARunEmptiesThePagesAndPersonsOfTheRunBefore) {
  mixedRange();
  // The wide range leaves rows in all three tables checked below. The second run covers only
  // number 7, so its counts of 1, 0 and 1 hold only if the earlier rows were cleared.
  B3enoRun(context(), report::ReportOutput::pdfSeries(stem())).run(20260003, 20260008);
  ui_.clear();
  B3enoRun again(context(), report::ReportOutput::pdfSeries(inst_.root() / "again"));
  ASSERT_TRUE(again.run(20260007, 20260007).ok);
  EXPECT_EQ(store_.open(C::kFileChk).count(), 1u);
  EXPECT_EQ(store_.open(C::kFileCkk).count(), 0u);
  EXPECT_EQ(store_.open(C::kRzfile1).count(), 1u);
  EXPECT_EQ(numberLines(inst_.root() / "again-1.pdf"), QStringList{"7"});
}

TEST_F(B3enoPrint, TheFormOpensOnTheLastNumberIssuedAndStaysOpenAfterPrinting) {
  mixedRange();
  // The stored number is the next one to give out, so 20260008 makes both boxes open on 20260007.
  // It is written and the table closed before the form is built, since the form fills its boxes as
  // it opens.
  auto fileno = store_.open(C::kFileno);
  auto r = fileno.read(1);
  r.setText("FILENO", "20260008");
  fileno.write(r);
  fileno.close();

  ui::Context ctx{state_, inst_.places(), ui_};
  B3eno form(ctx);
  ASSERT_TRUE(form.loaded());
  EXPECT_EQ(form.firstField()->text(), "20260007");
  EXPECT_EQ(form.lastField()->text(), "20260007");
  EXPECT_EQ(form.firstField()->objectName(), "BFILENO_TEXT");
  EXPECT_EQ(form.lastField()->objectName(), "EFILENO_TEXT");
  // The output is set before the button is clicked, so that the notices go to files the test can
  // read.
  form.setOutput(report::ReportOutput::pdfSeries(stem()));
  form.show();
  form.okButton()->click();
  EXPECT_TRUE(form.isVisible()) << "the form stays open for another range";
  EXPECT_EQ(form.lastRun().numbers, 1);
  EXPECT_EQ(numberLines(printed(1)), QStringList{"7"});

  // Only the first box changes. The last one still holds 20260007, so the second click prints 3 to
  // 7.
  form.firstField()->setText("20260003");
  form.okButton()->click();
  EXPECT_EQ(form.lastRun().numbers, 4);
  EXPECT_EQ(form.firstField()->text(), "20260003");
  EXPECT_EQ(form.lastField()->text(), "20260007");
  // Both clicks use the same output, so the second print is added to the series as notices-2.pdf
  // and the first file stays.
  EXPECT_EQ(form.output().runs().size(), 2);
  EXPECT_EQ(numberLines(printed(2)), (QStringList{"4", "3", "5", "7", "0005"}));
  form.leave();
}

}  // namespace
}  // namespace lanshan::documents
