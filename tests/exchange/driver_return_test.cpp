// DRIVER in modes 3, 4 and 5 as the operator meets it: the messages that
// end a run with their titles, the question and its Cancel, the report,
// and "确定" disabled after every run until a place is chosen again.
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "exchange/driver.h"
#include "exchange/receive_fixture.h"
#include "ui/place_choice.h"

namespace lanshan::exchange {
namespace {

using testing::click;
using testing::ForeignRow;
using testing::Shown;

// One layout serves the three modes, so it carries the fields of the evaluation result as well as
// those of the test result. A test that needs a field to be absent has to spell out its own
// layout, as the one with TEST810.DBF does.
constexpr const char* kEvaluationFields =
    "CODE C(10); ID C(18); NAME C(8); SPECGRP C(3); LEVEL C(2); TPRESULT C(1); DBRESULT C(4); "
    "PGRESULT C(1); PWNO N(2,0); PASSNO N(2,0); FAILNO N(2,0); NONENO N(2,0)";

struct ModeCase {
  const char* name;
  DriverMode mode;
  // Bare file name: writeReturn puts the drive in front, so "PER810.DBF" becomes "A:\PER810.DBF".
  const char* file;
  const char* nothingTaken;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in a
  // failure instead of a dump of its bytes.
  friend void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }
};

const ModeCase kModes[] = {
    {"Numbers", DriverMode::Numbers, "PER810.DBF", "指定位置无编码数据可接收！"},
    {"TestResults", DriverMode::TestResults, "TEST810.DBF", "指定位置无测试成绩数据可接收！"},
    {"EvaluationResults", DriverMode::EvaluationResults, "TPRE810.DBF",
     "指定位置无评审结果数据可接收！"},
};

// Puts a return on A:, opens a form on it and leaves the clicking to the test. Messages and
// answers go through the interaction_ of the base fixture, and the tests read the whole exchange
// back with shown().
class DriverReturn : public testing::ReceiveTest {
 protected:
  DriverReturn() : c_(ctx()) {}
  Driver& open(DriverMode mode) {
    // Assigning here destroys the form of an earlier call, so a reference returned by that call
    // must not be used afterwards.
    form_ = std::make_unique<Driver>(c_, mode, ReceiptHandOver{});
    form_->show();
    return *form_;
  }
  void writeReturn(const char* file, const std::vector<ForeignRow>& rows) {
    writeForeign(std::string("A:\\") + file, "vfp", kEvaluationFields, rows);
  }

  // Declared before form_ so that it outlives the form: members are destroyed in reverse order.
  ui::Context c_;
  std::unique_ptr<Driver> form_;
};

// Each TEST_P below runs once for each entry of kModes: three tests by three modes make nine runs.
class EachReturn : public DriverReturn, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(EachReturn, MissingFileIsToldUnderSystemInformation) {
  Driver& form = open(GetParam().mode);
  click(form.okButton());
  // The comparison covers the whole list of messages, so it also shows that no question was asked
  // before the file was missed.
  EXPECT_EQ(shown(), (Shown{{"指定位置没有所需的数据！", "系统信息"}}));
  EXPECT_FALSE(form.okButton()->isEnabled());
  // Choosing a place is enough to enable the button again; whether the file is there is looked at
  // only in the run.
  click(form.placeChoice()->option(2));
  EXPECT_TRUE(form.okButton()->isEnabled());
}

TEST_P(EachReturn, AFileWithoutATakenRecordSaysSoUnderSystemNotice) {
  // Its only record has no number.
  writeReturn(GetParam().file, {{{{"CODE", ""}, {"ID", "390102199001010001"},
                                  {"SPECGRP", "501"}, {"LEVEL", "02"}, {"DBRESULT", "2026"},
                                  {"TPRESULT", "1"}}}});
  Driver& form = open(GetParam().mode);
  click(form.okButton());
  // A single message means the run ended before the question: with nothing to take there is
  // nothing to confirm.
  EXPECT_EQ(shown(), (Shown{{GetParam().nothingTaken, "系统提示"}}));
  EXPECT_FALSE(form.okButton()->isEnabled());
}

TEST_P(EachReturn, CancelAtTheQuestionWritesNothing) {
  // The applicant matches the returned row in ID, SPECGRP and LEVEL, so that there is a record an
  // accepted return could change. Without it the unchanged bytes would say little.
  addApplicants({{{"ID", "390102199001010001"}, {"SPECGRP", "501"}, {"LEVEL", "02"}}});
  writeReturn(GetParam().file,
              {{{{"CODE", "8105010001"}, {"ID", "390102199001010001"}, {"SPECGRP", "501"},
                 {"LEVEL", "02"}, {"DBRESULT", "2026"}, {"TPRESULT", "1"}, {"PWNO", "9"}}}});
  const std::string before = testing::fileBytes(perbase());
  // Queued before the click, because the question comes up and is answered while the click is
  // being handled.
  interaction_.answerNext(ui::Answer::Cancel);
  Driver& form = open(GetParam().mode);
  click(form.okButton());
  ASSERT_EQ(interaction_.messages().size(), 1u);
  const auto& q = interaction_.messages()[0];
  EXPECT_EQ(q.title, QStringLiteral("系统信息"));
  EXPECT_EQ(q.icon, ui::Icon::Question);
  EXPECT_EQ(q.buttons, ui::Buttons::OkCancel);
  // The text before this ending differs by mode, so only the common end is compared.
  EXPECT_TRUE(q.text.endsWith(QStringLiteral("\n\n现在接收吗？")));
  EXPECT_EQ(testing::fileBytes(perbase()), before);
  EXPECT_FALSE(form.okButton()->isEnabled());
  EXPECT_TRUE(form.isVisible());
}

// The last argument names each run after its mode, which gives names such as
// Modes/EachReturn.CancelAtTheQuestionWritesNothing/Numbers.
INSTANTIATE_TEST_SUITE_P(Modes, EachReturn, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverReturn, NumbersMergedAfterYesWithTheReport) {
  // One applicant against two returned rows: the question counts the rows of the file (2), the
  // report the rows whose ID was not found (1).
  addApplicants({{{"ID", "390102199001010001"}, {"SPECGRP", "133"}, {"LEVEL", "01"}}});
  writeReturn("PER810.DBF",
              {{{{"CODE", "8101330001"}, {"ID", "390102199001010001"}, {"SPECGRP", "133"},
                 {"LEVEL", "01"}}},
               {{{"CODE", "8103070001"}, {"ID", "390102199001010002"}, {"SPECGRP", "307"},
                 {"LEVEL", "03"}}}});
  Driver& form = open(DriverMode::Numbers);
  click(form.okButton());
  EXPECT_EQ(shown(),
            (Shown{{"市人事局给定的高初级授权评委会\n的个人编码共有2个\n\n现在接收吗？", "系统信息"},
                   {"申报人员编码数据接收完毕！ \n\n1位未找到身份证号！", "系统提示"}}));
  // Message 0 is the question, message 1 the report.
  EXPECT_EQ(interaction_.messages()[1].icon, ui::Icon::Stop);
  EXPECT_EQ(applicant(1).text("CODE"), "8101330001");
  EXPECT_FALSE(form.okButton()->isEnabled());
  EXPECT_TRUE(form.isVisible()) << "the dialog stays for the other place";
}

TEST_F(DriverReturn, EvaluationOfAnUnknownIdRunTwiceFromTheDialog) {
  writeReturn("TPRE810.DBF",
              {{{{"CODE", "8105010004"}, {"ID", "390102199001010007"}, {"NAME", "吴静"},
                 {"SPECGRP", "501"}, {"TPRESULT", "1"}, {"DBRESULT", "2026"}, {"PWNO", "9"},
                 {"PASSNO", "7"}, {"FAILNO", "1"}, {"NONENO", "1"}}}});
  Driver& form = open(DriverMode::EvaluationResults);
  click(form.okButton());
  // The first run left the button disabled, so a place must be chosen again before the second.
  click(form.placeChoice()->option(1));
  ASSERT_TRUE(form.okButton()->isEnabled());
  click(form.okButton());
  EXPECT_EQ(shown(),
            (Shown{{"指定位置有市人事局发来中级授权评委会\n的1位申报对象评审结果，\n\n现在接收吗？",
                    "系统信息"},
                   {"评审结果数据接收完毕！", "系统提示"},
                   {"指定位置有市人事局发来中级授权评委会\n的1位申报对象评审结果，\n\n现在接收吗？",
                    "系统信息"},
                   {"评审结果数据接收完毕！", "系统提示"}}));
  const auto t = table::Table::open(perbase());
  // No applicant was registered beforehand: the first run adds the record, and the second must
  // find it by its ID instead of adding another.
  ASSERT_EQ(t.count(), 1u);
  EXPECT_EQ(t.read(1).text("ID"), "390102199001010007");
  EXPECT_EQ(t.read(1).text("NAME"), "吴静");
  EXPECT_EQ(t.read(1).number("PASSNO"), 7);
}

TEST_F(DriverReturn, AReturnThatDoesNotFitIsToldAndChangesNothing) {
  addApplicants({{{"ID", "390102199001010001"}, {"SPECGRP", "501"}, {"LEVEL", "02"}}});
  // Written without writeReturn, whose fixed layout contains DBRESULT, the field that has to be
  // missing here.
  writeForeign("A:\\TEST810.DBF", "db3", "CODE C(10); ID C(18); SPECGRP C(3); LEVEL C(2)",
               {{{{"CODE", "8105010001"}, {"ID", "390102199001010001"}, {"SPECGRP", "501"},
                  {"LEVEL", "02"}}}});
  const std::string before = testing::fileBytes(perbase());
  Driver& form = open(DriverMode::TestResults);
  click(form.okButton());
  EXPECT_EQ(shown(), (Shown{{"数据文件A:\\TEST810.DBF中没有字段DBRESULT，不能接收！", "系统信息"}}));
  EXPECT_EQ(testing::fileBytes(perbase()), before);
  EXPECT_FALSE(form.okButton()->isEnabled());
}

TEST_F(DriverReturn, AnOwnCodeThatIsNotDigitsNamesNoFile) {
  state_.mycompcode = "81A";
  Driver& form = open(DriverMode::Numbers);
  // No file was put on A: either, yet the message is about the code: the file name is settled
  // before the place is searched.
  click(form.okButton());
  EXPECT_EQ(shown(), (Shown{{"本部门(单位)代码不是数字，无法确定所需数据的文件名！", "系统信息"}}));
}

}  // namespace
}  // namespace lanshan::exchange
