/*
 * Checks the two-option dialog that asks for the digit at the front of the applicant's qualifier.
 * Title, committee and specialty choose the question and its two answers; confirming writes 1 or 2
 * into the session state's dspec_1, where a laboratory committee may keep the text behind an old
 * digit. The wording and the stored result are each covered by a table of cases. The last tests
 * make sure that the dialog cannot be left without an answer.
 */
#include "applicants/dspec1.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "applicants/picker_test_fixture.h"

using namespace lanshan;
using applicants::Dspec1;

namespace {

class Dspec1Test : public applicants::PickerTest<> {};

// The choices are given as title, committee, specialty.
struct WordingCase {
  const char* name;
  Dspec1::Choices choices;
  const char* caption;
  const char* option1;
  const char* option2;
};

// GoogleTest finds this operator through the argument's type and prints the case name in failure
// messages instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const WordingCase& c) { return os << c.name; }

// Captions are compared character by character: this one and kLaw end in an ASCII question mark,
// kAcrobat in a full-width one.
const char* kMartial = "是否武功演员?";
const char* kStage = "任教学段选择";
const char* kLaw = "大专所学专业是否为法律专业?";
const char* kLength = "大专学历的学制选择";
const char* kAcrobat = "是否杂技、舞蹈、戏曲武功演员？";

// The last test that holds wins, in the order martial default, stage, law, length, acrobat. With
// {"187", "237", "351"} length, law and acrobat all apply, and acrobat is shown. Title 149 asks
// for the stage only at committee 123, whereas 249 needs no particular committee.
const WordingCase kWordings[] = {
    {"NoTestHolds", {"", "", ""}, kMartial, "武功类", "非武功类"},
    {"MartialSpecialty581", {"201", "201", "581"}, kMartial, "武功类", "非武功类"},
    {"Title149AtCommittee123", {"149", "123", "100"}, kStage, "高中", "初中、小学"},
    {"Title149ElsewhereIsDefault", {"149", "124", "100"}, kMartial, "武功类", "非武功类"},
    {"Title249AnyCommittee", {"249", "201", "100"}, kStage, "高中", "初中、小学"},
    {"Committee236", {"201", "236", "100"}, kLaw, "是", "不是"},
    {"Committee237", {"201", "237", "100"}, kLaw, "是", "不是"},
    {"LawBeatsStage", {"249", "236", "100"}, kLaw, "是", "不是"},
    {"Title187", {"187", "201", "100"}, kLength, "三年制", "二年制"},
    {"Title259", {"259", "201", "100"}, kLength, "三年制", "二年制"},
    {"Title243", {"243", "201", "100"}, kLength, "三年制", "二年制"},
    {"LengthBeatsLaw", {"187", "236", "100"}, kLength, "三年制", "二年制"},
    {"Specialty351", {"201", "201", "351"}, kAcrobat, "是", "不是"},
    {"AcrobatBeatsLength", {"187", "237", "351"}, kAcrobat, "是", "不是"},
};

class Dspec1Wording : public Dspec1Test, public ::testing::WithParamInterface<WordingCase> {};

TEST_P(Dspec1Wording, ShowsTheCaptionAndOptionsOfTheLastTestThatHolds) {
  const WordingCase& c = GetParam();
  Dspec1 dialog(ctx, c.choices);
  dialog.show();
  EXPECT_EQ(dialog.objectName(), "DSPEC1");
  EXPECT_EQ(dialog.windowTitle(), QString(c.caption));
  auto* option1 = dialog.findChild<QRadioButton*>("option1");
  auto* option2 = dialog.findChild<QRadioButton*>("option2");
  auto* ok = dialog.findChild<QPushButton*>("confirm");
  // Stops before the null pointers would be used if a widget is missing or renamed.
  ASSERT_TRUE(option1 && option2 && ok);
  EXPECT_EQ(option1->text(), QString(c.option1));
  EXPECT_EQ(option2->text(), QString(c.option2));
  // The first option is preselected, so confirming at once is a valid answer.
  EXPECT_TRUE(option1->isChecked());
  EXPECT_EQ(ok->text(), "确定");
  EXPECT_TRUE(ok->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, Dspec1Wording, ::testing::ValuesIn(kWordings),
                         [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
  const char* name;
  const char* committee;
  const char* before;
  int option;
  const char* after;
};

std::ostream& operator<<(std::ostream& os, const AnswerCase& c) { return os << c.name; }

// Committees 144 and 244 keep the detail, but only behind an old digit 1 or 2: "2化学分析" with option
// 1 becomes "1化学分析", while "3化学分析" becomes just "1". Other committees store the new digit alone.
const AnswerCase kAnswers[] = {
    {"LaboratoryKeepsTheDetailBehindANewDigit", "144", "2化学分析", 1, "1化学分析"},
    {"LaboratoryWithoutDigitGivesTheDigitAlone", "144", "化学分析", 2, "2"},
    {"Laboratory244KeepsTheDetail", "244", "1仪器分析", 2, "2仪器分析"},
    {"LaboratoryDigitOnly", "244", "2", 1, "1"},
    {"LaboratoryDigitThreeIsNotKept", "144", "3化学分析", 1, "1"},
    {"OtherCommitteeDropsTheDetail", "236", "1民商法", 2, "2"},
    {"OtherCommitteeOption1", "123", "", 1, "1"},
    {"EmptyBeforeAtLaboratory", "144", "", 2, "2"},
};

class Dspec1Answer : public Dspec1Test, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Dspec1Answer, WritesTheDigitAndTheLaboratoryDetailIntoDspec1) {
  const AnswerCase& c = GetParam();
  // The same field is both input and output: the old qualifier is read from it and the answer
  // replaces it.
  state.dspec_1 = c.before;
  Dspec1 dialog(ctx, {"201", c.committee, "100"});
  dialog.show();
  // Option 1 needs no click because it is already checked.
  if (c.option == 2)
    QTest::mouseClick(dialog.findChild<QRadioButton*>("option2"), Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QPushButton*>("confirm"), Qt::LeftButton);
  EXPECT_EQ(state.dspec_1, c.after);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, Dspec1Answer, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// A QDialog normally closes on Escape. Here it must stay open and leave the qualifier as it was,
// or the caller would go on without an answer.
TEST_F(Dspec1Test, EscapeDoesNotLeaveTheQuestion) {
  state.dspec_1 = "2x";
  Dspec1 dialog(ctx, {"201", "144", "100"});
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(state.dspec_1, "2x");
}

// Without these window hints the title bar offers no other way past the question, and being modal
// keeps the user from going round it.
TEST_F(Dspec1Test, HasNoCloseBox) {
  Dspec1 dialog(ctx, {});
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(dialog.isModal());
}

}  // namespace
