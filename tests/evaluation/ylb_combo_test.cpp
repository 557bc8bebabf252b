// YLB_COMBO and the results overview: who is listed for an initial and for
// any other committee, the rows' wordings, and the printed page read back.
#include "evaluation/evaluation_fixture.h"
#include "evaluation/psjgylb_list.h"
#include "evaluation/ylb_combo.h"

namespace lanshan::evaluation {
namespace {

class YlbComboTest : public testing::EvaluationTest {
 protected:
  // The printer is set before the form is shown, so a confirm cannot come ahead of it. The form
  // gets a bare pointer while the fixture keeps ownership; each form is a local of its test and is
  // gone before the fixture's printer.
  std::unique_ptr<YlbCombo> open() {
    auto f = std::make_unique<YlbCombo>(ctx);
    f->setPrinter(printer.get());
    showActive(f.get());
    return f;
  }
  void confirm(YlbCombo& f, const QString& level, const QString& committee) {
    chooseCommittee(&f, level, committee);
    click(&f, "cmdOk");
  }
  std::filesystem::path overview() { return print("PSJGYLB.DBF"); }

  std::unique_ptr<QPrinter> printer = pdfPrinter("ylb.pdf");
};

// 401 is registered as an initial committee, which is what lets the applicant with a blank CODE
// into the list. The third applicant is blank too but belongs to 301, so the committee still
// filters.
TEST_F(YlbComboTest, AnInitialCommitteeListsItsUnnumberedApplicantsToo) {
  initialCommittee("401", "西郊区初级评委会");
  applicant({{"SPECGRP", "401"}, {"CODE", "8104010007"}, {"NAME", "甲"}});
  applicant({{"SPECGRP", "401"}, {"CODE", ""}, {"NAME", "乙"}});
  applicant({{"SPECGRP", "301"}, {"CODE", ""}, {"NAME", "丙"}});
  auto f = open();
  confirm(*f, "初级", "西郊区初级评委会");
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  EXPECT_EQ(interaction.printDialogs(), 1);
  const auto rows = records(overview());
  // An ASSERT, because the lines below index both rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text("BAGNO"), "8104010007") << "the whole applicant number";
  EXPECT_EQ(rows[1].text("BAGNO"), "");
  const QString pdf = printed("ylb.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("评审结果一览表"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("西郊区初级评委会")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("8104010007")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("乙")));
  EXPECT_FALSE(pdf.contains(QStringLiteral("丙")));
  EXPECT_TRUE(f->isVisible());
}

// None of these applicants names a SPECGRP, so they fall to the fixture's default committee, the
// one chosen here. The first has the highest number and the last a middle one, so that record
// order differs from number order.
TEST_F(YlbComboTest, OtherCommitteesListTheNumberedInRecordOrder) {
  applicant({{"CODE", "8103010009"}, {"NAME", "甲"}, {"PGRESULT", "1"}, {"DBRESULT", "2021"},
             {"TPRESULT", "2"}});
  applicant({{"CODE", ""}, {"NAME", "乙"}});
  applicant({{"CODE", "8103010001"}, {"NAME", "丙"}, {"PGRESULT", "2"}, {"DBRESULT", "F"},
             {"TPRESULT", "1"}});
  applicant({{"CODE", "8103010002"}, {"NAME", "丁"}});
  auto f = open();
  confirm(*f, "初级", "工程技术初级评委会");
  const auto rows = records(overview());
  ASSERT_EQ(rows.size(), 3u);
  struct Expected {
    const char* name;
    const char* pg;
    const char* db;
    const char* tp;
  };
  const Expected expected[] = {
      {"甲", "通过", "2021合格", "未通过"}, {"丙", "未通过", "不合格", "通过"}, {"丁", "", "", ""}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].text("NAME"), expected[i].name);
    EXPECT_EQ(rows[i].text("PGRESULT"), expected[i].pg) << i;
    EXPECT_EQ(rows[i].text("DBRESULT"), expected[i].db) << i;
    EXPECT_EQ(rows[i].text("TPRESULT"), expected[i].tp) << i;
  }
  const QString pdf = printed("ylb.pdf");
  // indexOf gives -1 for text that is not found. With the first position at least 0 and each later
  // one greater than the one before, the three checks prove presence as well as order.
  const int a = pdf.indexOf("8103010009"), c = pdf.indexOf("8103010001"),
            d = pdf.indexOf("8103010002");
  EXPECT_GE(a, 0) << pdf.toStdString();
  EXPECT_GT(c, a) << "record order, not the applicant number";
  EXPECT_GT(d, c);
  // This list joins the year straight to 合格, unlike the comprehensive tables, which put 年 between
  // them.
  EXPECT_TRUE(pdf.contains(QStringLiteral("2021合格")));
  EXPECT_FALSE(pdf.contains(QStringLiteral("年合格")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：3 人")));
}

// The blanks are checked on the row itself, because reading the table back gives an empty text for
// them, as the applicant without results in the test above shows.
TEST_F(YlbComboTest, AnApplicantWithoutResultsGetsThreeSingleBlanks) {
  const auto a = applicant({{"CODE", "8103010001"}});
  const auto row = PsjgylbList::rowOf(stored(a));
  for (const auto& [field, value] : row) {
    if (std::string(field).ends_with("RESULT")) {
      EXPECT_EQ(value, " ") << field;
    }
  }
}

// The only applicant is unnumbered and filed under 301. The ordinary committee leaves it out for
// its blank CODE, the initial one for its SPECGRP, and both use the same sentence.
TEST_F(YlbComboTest, NobodyIsSaidForEitherKindOfCommittee) {
  initialCommittee("401", "西郊区初级评委会");
  applicant({{"SPECGRP", "301"}, {"CODE", ""}});
  // The bytes are taken before the form opens, so the comparison at the end also catches a work
  // table that was emptied before the search found nobody.
  const std::string before = bytes(overview());
  auto f = open();
  confirm(*f, "初级", "工程技术初级评委会");
  confirm(*f, "初级", "西郊区初级评委会");
  const QString nobody = QStringLiteral("该评委会该申报级别无经编号的评审人员！");
  EXPECT_EQ(interaction.texts(), (QStringList{nobody, nobody}));
  for (const auto& m : interaction.messages()) EXPECT_EQ(m.title, QStringLiteral("系统提示"));
  EXPECT_EQ(interaction.printDialogs(), 0);
  EXPECT_EQ(bytes(overview()), before);
}

TEST_F(YlbComboTest, AHeldWorkTableIsSaid) {
  applicant({{"CODE", "8103010001"}});
  // Nothing reads this variable; its lifetime is the point. The table stays open until the test
  // ends, so the form meets it as held by another user.
  const auto other = table::Table::open(overview());
  auto f = open();
  confirm(*f, "初级", "工程技术初级评委会");
  EXPECT_EQ(interaction.texts(),
            QStringList{QStringLiteral("打印工作表PSJGYLB.DBF正由其他用户使用，请稍后再打印！")});
  EXPECT_EQ(interaction.printDialogs(), 0);
}

}  // namespace
}  // namespace lanshan::evaluation
