/*
 * Checks how a stored applicant record becomes the texts of the read-only display, and how the
 * PSHOW window presents them. Each test writes a standard junior applicant, altered by a small
 * change function, to the applicants' table and reads it back by record number. ApplicantTexts
 * then replaces codes by names from the code tables. The receipt audit tests build both display
 * variants from one draft, so a difference in the result comes from the variant or its names
 * table. The window tests pass the record number to Pshow, which loads the record itself.
 */
#include "applicants/applicant_texts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "applicants/applicant_form_data.h"
#include "applicants/pshow.h"
#include "data/applicant_draft.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/junior_applicant.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {
namespace {

// A stored applicant: a junior engineer entered here and not numbered.
void junior(table::Record& r) { lanshan::testing::writeJuniorApplicant(r); }

// Tables, state, context, recorded messages and menu calls come from OfficeSession. The
// constructor adds committee 401 to POINTER.DBF, so that an initial committee has a name to be
// found there.
class ApplicantShowTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  ApplicantShowTest() {
    auto pointer = table::Table::open(code("POINTER.DBF"));
    auto p = pointer.blank();
    p.setText("CODE", "401");
    p.setText("NAME", "东城区工程初评委");
    pointer.append(p);
  }
  // The record after `change`, stored, and what the display makes of it.
  std::uint32_t store(void (*change)(table::Record&)) {
    // `change` is a plain function pointer: a lambda passed here must not capture anything. It
    // runs after junior(), so its values replace the standard ones, and a null pointer stores the
    // standard applicant as it is. The returned record number is what the readers need.
    auto t = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase));
    auto r = t.blank();
    junior(r);
    if (change) change(r);
    return t.append(r);
  }
  // The record is read back through a newly opened table, so the texts come from what was stored
  // and not from the record in memory.
  ApplicantShown shown(void (*change)(table::Record&)) {
    const auto recno = store(change);
    auto t = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase));
    // The temporary ApplicantFormData lives until the end of this statement, long enough for of()
    // to use the names taken from it.
    return ApplicantTexts::of(t.read(recno), ApplicantFormData(inst.places(), state.folders).names());
  }

};

// The baseline for the cases below: those change one or two fields and rely on the rest being as
// shown here. Without a code there is no receipt date or time, and an absent second school or post
// leaves its box unticked and its texts empty.
TEST_F(ApplicantShowTest, UnnumberedApplicantShowsItsNamesAndNoReceipt) {
  const ApplicantShown s = shown(nullptr);
  EXPECT_EQ(s.sex, "男");
  // Month and day keep their leading zero: 07, not 7.
  EXPECT_EQ(s.birthYear + "|" + s.birthMonth + "|" + s.birthDay, "1985|07|15");
  EXPECT_EQ(s.owner, "事业单位");
  EXPECT_EQ(s.level, "初级");
  EXPECT_EQ(s.committee, "工程技术初级评委会");
  EXPECT_EQ(s.klass, "正常申报");
  EXPECT_EQ(s.educ1.education, "大学本科");
  EXPECT_EQ(s.specialty, "建筑工程");
  EXPECT_EQ(s.title, "助理工程师");
  EXPECT_EQ(s.abilityTest, "不需测试");
  EXPECT_EQ(s.yearsCaption, "专业年限");
  EXPECT_EQ(s.postCaption, "现受聘职务");
  EXPECT_EQ(s.post1.years, "5");
  EXPECT_FALSE(s.educ2.ticked);
  // Joining the texts and comparing with an empty one checks that all of them are empty in one
  // step.
  EXPECT_EQ(s.educ2.year + s.educ2.college + s.educ2.education, "");
  EXPECT_FALSE(s.post2.ticked);
  EXPECT_EQ(s.post2.post + s.post2.years, "");
  EXPECT_EQ(s.code, "");
  EXPECT_EQ(s.receiptDate, "");
  EXPECT_EQ(s.receiptTime, "");
  EXPECT_FALSE(s.smallCompanyFont);
}

// `text` points to a member of ApplicantShown, so one test body can check a different field in
// each case.
struct ShowCase {
  const char* label;
  void (*change)(table::Record&);
  std::string ApplicantShown::*text;
  const char* expected;
};

class ApplicantShowCases : public ApplicantShowTest,
                           public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ApplicantShowCases, Shows) {
  const ShowCase& c = GetParam();
  // The shown texts are a temporary; the member picked with .* is compared before the statement
  // ends, so nothing dangles.
  EXPECT_EQ(shown(c.change).*c.text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ApplicantShowCases,
    ::testing::Values(
        ShowCase{"BlankAbilityTest", [](table::Record& r) { r.setText("NOEDUC", ""); },
                 &ApplicantShown::abilityTest, "不需测试"},
        ShowCase{"AbilityTestByName", [](table::Record& r) { r.setText("NOEDUC", "05"); },
                 &ApplicantShown::abilityTest, "测试合格"},
        ShowCase{"InitialCommitteeFromPointer", [](table::Record& r) { r.setText("SPECGRP", "401"); },
                 &ApplicantShown::committee, "东城区工程初评委"},
        ShowCase{"TypedSpecialtyName",
                 [](table::Record& r) {
                   // For a typed specialty the qualifier holds the name itself, and it is shown
                   // without a suffix.
                   r.setText("DSPEC", "716");
                   r.setText("DSPEC1", "舞蹈");
                 },
                 &ApplicantShown::specialtyName, "舞蹈"},
        ShowCase{"TypedSpecialtyCaption", [](table::Record& r) { r.setText("DSPEC", "411"); },
                 &ApplicantShown::specialtyNameCaption, "专业名称"},
        ShowCase{"TeacherStage",
                 [](table::Record& r) {
                   // For a teacher title the qualifier's digit is the stage: 3 is shown as (小学),
                   // even with no name behind it.
                   r.setText("NPROFF", "249");
                   r.setText("DSPEC1", "3");
                 },
                 &ApplicantShown::specialtyName, "(小学)"},
        ShowCase{"TeacherWithoutStage", [](table::Record& r) { r.setText("NPROFF", "249"); },
                 &ApplicantShown::specialtyName, ""},
        ShowCase{"MartialActor",
                 [](table::Record& r) {
                   // For specialty 581 the digit has another meaning: 1 is the first answer of the
                   // Dspec1 dialog, 武功类.
                   r.setText("DSPEC", "581");
                   r.setText("DSPEC1", "1");
                 },
                 &ApplicantShown::specialtyName, "(武功类)"},
        ShowCase{"NoPassLanguage", [](table::Record& r) { r.setText("ENGLISH", "07"); },
                 &ApplicantShown::english, "无合格成绩"},
        ShowCase{"NoPassComputer", [](table::Record& r) { r.setText("COMPUTER", "07"); },
                 &ApplicantShown::computer, "无合格成绩"},
        ShowCase{"PractisingYears", [](table::Record& r) { r.setText("NPROFF", "120"); },
                 &ApplicantShown::yearsCaption, "执业年限"},
        ShowCase{"QualificationHeld", [](table::Record& r) { r.setText("OWNER", "04"); },
                 &ApplicantShown::postCaption, " 现有资格"},
        ShowCase{"QualificationYears", [](table::Record& r) { r.setText("OWNER", "04"); },
                 &ApplicantShown::postYearsCaption, "取得年限"},
        ShowCase{"CodeWithoutRow", [](table::Record& r) { r.setText("CLASS", "99"); },
                 &ApplicantShown::klass, ""},
        ShowCase{"ReceivedOn",
                 [](table::Record& r) {
                   // The code is set along with the date because the case is a received applicant;
                   // the baseline without a code shows no date.
                   r.setText("CODE", "3013010001");
                   // The display order is month, day, two-digit year, so 9 March 2026 becomes
                   // 03/09/26.
                   r.setDate("RCVDATE", text::Date{2026, 3, 9});
                 },
                 &ApplicantShown::receiptDate, "03/09/26"}),
    [](const auto& info) { return std::string(info.param.label); });

// The title decides which school takes the length: 243 marks the first education, 259 the second.
// In both, education 07 keeps its full name and the digit gives the suffix, 1 for three years and
// 2 for two. With 259 the first education stays plain.
TEST_F(ApplicantShowTest, CollegeLengthFollowsTheEducationName) {
  const ApplicantShown s = shown([](table::Record& r) {
    r.setText("NPROFF", "243");
    r.setText("EDUC1", "07");
    r.setText("DSPEC1", "2");
  });
  EXPECT_EQ(s.educ1.education, "大学专科(二年制)");
  const ApplicantShown second = shown([](table::Record& r) {
    r.setText("NPROFF", "259");
    r.setText("COLLEGE2", "东岭职业学院");
    r.setText("EDUC2", "07");
    r.setText("DSPEC1", "1");
  });
  EXPECT_EQ(second.educ1.education, "大学本科");
  EXPECT_TRUE(second.educ2.ticked);
  EXPECT_EQ(second.educ2.education, "大学专科(三年制)");
}

TEST_F(ApplicantShowTest, LongCompanyNameTakesTheSmallFont) {
  const ApplicantShown s =
      shown([](table::Record& r) { r.setText("COMPANY", "东城区建筑设计研究院第三分院"); });
  EXPECT_TRUE(s.smallCompanyFont);  // 13 characters, 26 bytes
}

// Follows the window from loading to closing. The help topic is set beforehand so that a change by
// the form would be noticed, both while it is open and after it has closed.
TEST_F(ApplicantShowTest, ScreenShowsTheTextsAndTakesNoInput) {
  const auto recno = store([](table::Record& r) {
    r.setText("DSPEC", "716");
    r.setText("DSPEC1", "舞蹈");
  });
  state.syshelpcode = "106";
  Pshow form(ctx, recno);
  ASSERT_TRUE(form.loaded());
  form.show();
  EXPECT_EQ(form.objectName(), "PSHOW");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("市内评审（含区局自评）申报人员数据显示"));
  EXPECT_EQ(form.findChild<QLineEdit*>("NAME")->text(), QStringLiteral("张三"));
  EXPECT_EQ(form.findChild<QComboBox*>("SPECGRP")->currentText(),
            QStringLiteral("工程技术初级评委会"));
  EXPECT_EQ(form.findChild<QLineEdit*>("DSPEC1")->text(), QStringLiteral("舞蹈"));
  EXPECT_EQ(form.findChild<QLabel*>("DSPEC1_CAPTION")->text(), QStringLiteral("专业名称"));
  EXPECT_EQ(form.findChild<QLineEdit*>("BIRTHDATE_DAY")->text(), "15");
  // Walks the whole widget tree, so an edit, combo or check box added later must be disabled too
  // or this loop fails. The quit button is none of these types and stays usable.
  for (QWidget* w : form.findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) {
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
  }
  auto* quit = form.findChild<QPushButton*>("cmdQuit");
  EXPECT_EQ(quit->text(), QStringLiteral("退    出"));
  EXPECT_EQ(state.syshelpcode, "106") << "the display leaves the help topic alone";
  QTest::mouseClick(quit, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  // By the time the window has closed, the menu has been switched off once and then on again;
  // leaving out the second step would leave the user without a menu.
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
  EXPECT_EQ(state.syshelpcode, "106");
}

// The receipt audit's display of the same draft differs from PSHOW's in
// four points; each case shows one, by both displays.
class ReceiptAuditShow : public ApplicantShowTest {
 protected:
  // The base constructor has already named 401 in POINTER.DBF. A different name for the same code
  // here makes it visible which table a display used.
  ReceiptAuditShow() {
    // The receipt audit names initial committees from FIRSTGRP.DBF.
    auto firstgrp = table::Table::open(code("FIRSTGRP.DBF"));
    auto f = firstgrp.blank();
    f.setText("CODE", "401");
    f.setText("NAME", "东城区初评会");
    f.setText("SUBCODE", "301");
    firstgrp.append(f);
    // A name of its own for "00", so that a look-up of it shows.
    auto noans = table::Table::open(code("NOANS.DBF"));
    // Record numbers start at 1, and the first row of this table is the one for "00".
    auto first = noans.read(1);
    first.setText("NAME", "无需测试");
    noans.write(first);
  }
  struct Both {
    ApplicantShown display, audit;
  };
  // Stores once and reads one draft for both variants. The names differ only in the table for
  // initial committees: the default for the display, FIRSTGRP.DBF for the audit.
  Both both(void (*change)(table::Record&)) {
    const auto recno = store(change);
    auto t = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase));
    const data::ApplicantDraft d = data::ApplicantDraft::fromRecord(t.read(recno));
    const ApplicantFormData data(inst.places(), state.folders);
    // The order must follow the struct: display first, audit second.
    return {ApplicantTexts::of(d, data.names(), ShowVariant::display()),
            ApplicantTexts::of(d, data.names("FIRSTGRP.DBF"), ShowVariant::receiptAudit())};
  }
};

TEST_F(ReceiptAuditShow, InitialCommitteeNamedFromFirstgrp) {
  const Both b = both([](table::Record& r) { r.setText("SPECGRP", "401"); });
  EXPECT_EQ(b.display.committee, "东城区工程初评委");
  EXPECT_EQ(b.audit.committee, "东城区初评会");
}

TEST_F(ReceiptAuditShow, SpecialtyFourThirtyThreeShowsItsQualifier) {
  const Both b = both([](table::Record& r) {
    r.setText("DSPEC", "433");
    r.setText("DSPEC1", "数控加工");
  });
  // The display leaves out the caption together with the text, so no caption stands beside an
  // empty box.
  EXPECT_EQ(b.display.specialtyName + b.display.specialtyNameCaption, "");
  EXPECT_EQ(b.audit.specialtyName, "数控加工");
  EXPECT_EQ(b.audit.specialtyNameCaption, "专业名称");
}

// Title 187 takes the length in the audit only; the display shows the bare education name although
// the digit is stored.
TEST_F(ReceiptAuditShow, TitleOneEightySevenShowsTheCollegeLength) {
  const Both b = both([](table::Record& r) {
    r.setText("NPROFF", "187");
    r.setText("EDUC1", "07");
    r.setText("DSPEC1", "1");
  });
  EXPECT_EQ(b.display.educ1.education, "大学专科");
  EXPECT_EQ(b.audit.educ1.education, "大学专科(三年制)");
}

// The renamed row tells the two apart: the display keeps its fixed wording, while the audit shows
// the name now in the table.
TEST_F(ReceiptAuditShow, BlankTestStatusIsLookedUpAsNoughtNought) {
  const Both b = both([](table::Record& r) { r.setText("NOEDUC", ""); });
  EXPECT_EQ(b.display.abilityTest, "不需测试");
  EXPECT_EQ(b.audit.abilityTest, "无需测试");
}

TEST_F(ReceiptAuditShow, QualifierTextShownWhole) {
  const Both b = both([](table::Record& r) {
    r.setText("DSPEC", "411");
    r.setText("DSPEC1", "城市轨道交通信号系统维护工程");
  });
  // The display cuts at 16 bytes, which is eight Chinese characters; the audit shows all fourteen.
  EXPECT_EQ(b.display.specialtyName, "城市轨道交通信号") << "16 bytes";
  EXPECT_EQ(b.audit.specialtyName, "城市轨道交通信号系统维护工程");
}

// Nothing has been stored in this test, so record 7 does not exist. The form reports that once and
// stays unloaded; a caller has to ask loaded() before showing it.
TEST_F(ApplicantShowTest, RecordGoneIsToldAndNothingShown) {
  Pshow form(ctx, 7);
  EXPECT_FALSE(form.loaded());
  // Stops the test here if there is no message, since the next line reads the first one.
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
}

}  // namespace
}  // namespace lanshan::applicants
