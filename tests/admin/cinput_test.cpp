/*
 * Drives the Cinput and Cmodify forms through their widgets and then reads the tables of a
 * temporary LoginFolder to see what was stored. Both are handled as OwnUnitForm where their
 * behaviour is shared: prompts, postcode check, lists and refusal to open. Messages and pauses go
 * to a scripted interaction, so no test waits for an operator. A test that needs a stored unit has
 * to call setCompany before it builds a Cmodify.
 */
#include "support/qt_app.h"
#include "support/typing.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "admin/cinput.h"
#include "admin/cmodify.h"
#include "admin/login_fixture.h"
#include "text/strings.h"
#include "ui/scripted_interaction.h"

namespace lanshan::admin {
namespace {

using testing::LoginFolder;

// The widgets need an application object; another test of this program may
// have made one already.
void ensureApplication() { lanshan::testing::qtApp(); }

using ::lanshan::testing::typeText;

class OwnUnitFormTest : public ::testing::Test {
 protected:
  OwnUnitFormTest() : places(f.root()), ctx{state, places, interaction} {
    ensureApplication();
    // The order of these rows is the order of the list: row 0 is 701 and row 1 is 724, which the
    // tests pick by number.
    f.addRow("COMPNAME.DBF", "701", "东城区人事局");
    f.addRow("COMPNAME.DBF", "724", "市卫生局");
  }
  // Changing the index in code does not send activated in Qt, only an operator's choice does; the
  // helper sends it itself, also when the row was current already.
  void pick(OwnUnitForm& form, int row) {
    form.unitList()->setFocus();
    form.unitList()->setCurrentIndex(row);
    emit form.unitList()->activated(row);
  }
  // Fills every field but the unit, which pick() chooses. Chinese text goes through typeText,
  // plain digits through QTest's key clicks.
  void fill(OwnUnitForm& form) {
    typeText(form.address(), QStringLiteral("解放大道100号"));
    QTest::keyClicks(form.post(), "430010");
    QTest::keyClicks(form.tel(), "027-1234");
    typeText(form.person(), QStringLiteral("李四"));
  }

  // Members are built in this order: places needs f, and ctx needs state, places and interaction,
  // so ctx comes last.
  LoginFolder f;
  data::LoginState state;
  platform::Places places;
  ui::ScriptedInteraction interaction;
  ui::Context ctx;
};

TEST_F(OwnUnitFormTest, CinputAppendsTheChosenUnit) {
  int menuSwitches = 0;
  // Counts the calls whatever their argument; opening and closing the form should make one each.
  ctx.setMenuBar = [&](bool) { ++menuSwitches; };
  Cinput form(ctx, "1");
  form.show();
  EXPECT_EQ(form.objectName(), "CINPUT");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("主管部门数据录入"));
  // With nothing entered there is nothing to save, so the button starts disabled.
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  ASSERT_EQ(form.unitList()->count(), 2);
  pick(form, 1);
  fill(form);
  EXPECT_TRUE(form.confirmButton()->isEnabled());
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("|").toStdString();
  ASSERT_EQ(f.companyCount(), 1u);
  const auto rec = f.company();
  // The list shows names, but the code of the chosen row is what is stored.
  EXPECT_EQ(rec.text("DEPART"), "724");
  EXPECT_EQ(rec.text("ADDRESS"), "解放大道100号");
  EXPECT_EQ(rec.text("POST"), "430010");
  EXPECT_EQ(rec.text("PERSON"), "李四");
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(menuSwitches, 2) << "off while open, on again";
}

TEST_F(OwnUnitFormTest, CinputReportsEveryFailureTogetherAndWritesNothing) {
  Cinput form(ctx, "1");
  form.show();
  // One character is enough to enable the confirm button; without it the click would do nothing
  // and no message would come. The telephone is therefore missing from the complaints below.
  QTest::keyClicks(form.tel(), "1");
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("错误信息"));
  // One box carries all four complaints, in the order of the fields and parted by carriage
  // returns.
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("主管部门没有选择，请选择！\r地址没有输入，请输入！\r"
                           "邮政编码没有输入，请输入！\r联系人没有输入，请输入！"));
  EXPECT_EQ(f.companyCount(), 0u);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(OwnUnitFormTest, LeavingAnIncompletePostcodeComplainsAndReturnsTheFocus) {
  Cinput form(ctx, "1");
  form.show();
  form.activateWindow();
  // Focus events reach the fields only in an active window, so the test cannot go on before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.post()->setFocus();
  QTest::keyClicks(form.post(), "4300");
  EXPECT_EQ(form.panel()->toPlainText(), QStringLiteral("请输入本主管部门的邮政编码（6位数字）！"));
  form.tel()->setFocus(Qt::TabFocusReason);
  // Lets queued events run, so that a return of the focus posted by the form has happened before
  // the checks.
  QApplication::processEvents();
  EXPECT_EQ(form.panel()->toPlainText(), QStringLiteral("邮政编码必须为6位数字，请正确输入！"));
  // The form pauses once so that the complaint can be read; the scripted interaction records the
  // length.
  ASSERT_EQ(interaction.pauses().size(), 1u);
  EXPECT_DOUBLE_EQ(interaction.pauses()[0], 1.0);
  EXPECT_TRUE(form.post()->hasFocus());
}

TEST_F(OwnUnitFormTest, LeavingAPostcodeFieldWithNoDigitsAtAllComplainsToo) {
  Cinput form(ctx, "1");
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.post()->setFocus();
  // Goes to another field than the test above, with nothing typed: an empty postcode is as wrong
  // as a short one.
  form.person()->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(form.panel()->toPlainText(), QStringLiteral("邮政编码必须为6位数字，请正确输入！"));
  EXPECT_EQ(interaction.pauses().size(), 1u);
  EXPECT_TRUE(form.post()->hasFocus());
  EXPECT_TRUE(interaction.messages().empty()) << "a panel complaint, not a box";
}

TEST_F(OwnUnitFormTest, EachFieldShowsItsPromptInThePanelWhenItGetsTheFocus) {
  // Cmodify shows the stored unit, so a company row must exist before it is built.
  f.setCompany("724");
  Cinput entry(ctx, "1");
  Cmodify modification(ctx, {});
  for (OwnUnitForm* form : {static_cast<OwnUnitForm*>(&entry), static_cast<OwnUnitForm*>(&modification)}) {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The postcode stands last: in the entry form it is empty, and leaving it would bring a
    // complaint and pull the focus back from the next field.
    const std::pair<QWidget*, QString> prompts[] = {
        {form->unitList(), QStringLiteral("请在列表中选择本主管部门的名称！")},
        {form->address(), QStringLiteral("请输入本主管部门的地址（最多可输入20个汉字）！")},
        {form->tel(), QStringLiteral("请输入本主管部门从事职称工作的部门联系电话（最多可输入20个字符）！")},
        {form->person(), QStringLiteral("请输入本主管部门从事职称工作的联系人（最多可输入8个汉字）！")},
        {form->post(), QStringLiteral("请输入本主管部门的邮政编码（6位数字）！")}};
    for (const auto& [field, prompt] : prompts) {
      field->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      EXPECT_EQ(form->panel()->toPlainText(), prompt) << form->objectName().toStdString();
    }
    EXPECT_TRUE(form->panel()->isReadOnly());
    // Out of the way, so that the next form can become the active window.
    form->hide();
  }
}

TEST_F(OwnUnitFormTest, FormsOpenMaximisedWithTheirLabels) {
  f.setCompany("724");
  Cinput entry(ctx, "1");
  Cmodify modification(ctx, {});
  // Gathers the texts of all labels below the form, however deeply they are nested.
  const auto labels = [](const QWidget& w) {
    QStringList texts;
    for (const QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
    return texts;
  };
  for (const QString& label : {QStringLiteral("主管部门"), QStringLiteral("地　　址"),
                               QStringLiteral("邮政编码"), QStringLiteral("联系电话"),
                               QStringLiteral("联  系  人")})
    EXPECT_TRUE(labels(entry).contains(label)) << label.toStdString();
  EXPECT_TRUE(labels(modification).contains(QStringLiteral("部门(单位)")));
  // The two forms share their other labels, but the modification form names the unit differently,
  // and the entry form's wording must not remain in it.
  EXPECT_FALSE(labels(modification).contains(QStringLiteral("主管部门")));
  EXPECT_EQ(modification.windowTitle(), QStringLiteral("部门(单位)数据修改"));
  // However the bar opens them (run() or exec()), the forms fill the screen.
  EXPECT_TRUE(entry.windowState() & Qt::WindowMaximized);
  // Neither form has been shown in this test, so the state comes from their construction and not
  // from the way they are opened.
  EXPECT_TRUE(modification.windowState() & Qt::WindowMaximized);
}

TEST_F(OwnUnitFormTest, FieldsAreLimitedInGbkBytes) {
  Cinput form(ctx, "1");
  form.show();
  typeText(form.person(), QStringLiteral("一二三四五六七八九"));
  // Eight Chinese characters fill the field's 16 bytes, so the ninth is refused.
  EXPECT_EQ(form.person()->text(), QStringLiteral("一二三四五六七八"));
  QTest::keyClicks(form.post(), "12a3456789");
  // The letter is refused without ending the input: 1, 2, 3, 4, 5 and 6 fill the box, and 7, 8 and
  // 9 find no room.
  EXPECT_EQ(form.post()->text(), "123456");
}

TEST_F(OwnUnitFormTest, CinputWithCompanyHeldElsewhereTellsAndStaysOpen) {
  Cinput form(ctx, "1");
  form.show();
  pick(form, 1);
  fill(form);
  {
    // Held only within this block; the table is released at its end, before the second click
    // below.
    auto held = table::Table::open(f.file("COMPANY.DBF"), table::Access::Exclusive);
    QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  }
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  // A failed save must not cost the operator the entry: the form stays open with its fields
  // filled.
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(f.companyCount(), 0u);
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  EXPECT_EQ(f.companyCount(), 1u) << "the table free again, the same entry is saved";
}

TEST_F(OwnUnitFormTest, CancelWritesNothing) {
  Cinput form(ctx, "1");
  form.show();
  // A complete entry, so that only the cancel button can be the reason nothing is stored.
  pick(form, 0);
  fill(form);
  QTest::mouseClick(form.cancelButton(), Qt::LeftButton);
  EXPECT_EQ(f.companyCount(), 0u);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(OwnUnitFormTest, CmodifyKeepsTheStoredSixDigitCodeWhenTheListIsUntouched) {
  // A six-digit code ending in 000 still belongs to the three-digit unit 724, whose name the list
  // then shows.
  f.setCompany("724000");
  state.username = "系统管理员";
  QString title;
  Cmodify form(ctx, [&](const QString& t) { title = t; });
  // A fixed day keeps the expected title the same whenever the test runs.
  form.setToday([] { return text::Date{2024, 1, 2}; });
  form.show();
  EXPECT_EQ(form.objectName(), "CMODIFY");
  EXPECT_EQ(form.unitList()->currentText(), QStringLiteral("市卫生局"));
  EXPECT_EQ(form.address()->text(), QStringLiteral("中山路1号"));
  // Loading the stored values does not count as a change; the button waits for the operator.
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  form.tel()->clear();
  QTest::keyClicks(form.tel(), "88886666");
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  // The code is written from the list only when a row was chosen. Only the telephone was edited,
  // so 724000 must not shrink to 724.
  EXPECT_EQ(f.company().text("DEPART"), "724000");
  EXPECT_EQ(f.company().text("TEL"), "88886666");
  EXPECT_EQ(state.mycompcode, "724000");
  EXPECT_EQ(text::trimRight(state.mycompname), "市卫生局");
  // The title takes the name just as the login state holds it, trailing blanks included, and
  // writes month and day without leading zeros.
  EXPECT_EQ(title.toStdString(), "澜杉      使用单位： " + state.mycompname +
                                     "  当前操作员:系统管理员   [2024.1.2]");
}

TEST_F(OwnUnitFormTest, CmodifyChoosingTheRowStoresItsThreeDigitCode) {
  f.setCompany("724000");
  Cmodify form(ctx, {});
  form.show();
  // Row 1 is shown already; choosing it again still counts as a choice, and its own code 724
  // replaces the stored 724000.
  pick(form, 1);
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  EXPECT_EQ(f.company().text("DEPART"), "724");
  EXPECT_EQ(state.mycompcode, "724");
  EXPECT_EQ(f.companyCount(), 1u);
}

TEST_F(OwnUnitFormTest, CmodifyOffersTheDepartmentsOfALevelTwoInstallation) {
  f.addRow("SUBCOMP.DBF", "724001", "市一医院");
  f.addRow("SUBCOMP.DBF", "724002", "市二医院");
  // Digits 4 to 6 are not 000, so the list comes from SUBCOMP.DBF and not from the two units of
  // the fixture.
  f.setCompany("724001");
  Cmodify form(ctx, {});
  form.show();
  ASSERT_EQ(form.unitList()->count(), 2);
  EXPECT_EQ(form.unitList()->currentText(), QStringLiteral("市一医院"));
  pick(form, 1);
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  EXPECT_EQ(f.company().text("DEPART"), "724002");
  EXPECT_EQ(text::trimRight(state.mycompname), "市二医院");
}

TEST_F(OwnUnitFormTest, CmodifyWithAnEmptyListOpensEmpty) {
  f.setCompany("724001002");  // SSUBCOMP.DBF has no rows
  Cmodify form(ctx, {});
  form.show();
  EXPECT_EQ(form.unitList()->count(), 0);
  // A list without rows is a valid state, unlike one that cannot be read, and brings no message.
  EXPECT_TRUE(interaction.messages().empty());
}

struct UnreadableCase {
  const char* form;
  const char* held;  // the table another program holds alone
};

TEST_F(OwnUnitFormTest, AFormWhoseListsCannotBeReadIsNeverShown) {
  f.setCompany("701");
  for (const UnreadableCase& c :
       {UnreadableCase{"CINPUT", "COMPNAME.DBF"}, UnreadableCase{"CMODIFY", "COMPANY.DBF"}}) {
    // Each round expects exactly one message, so those of the round before have to go.
    interaction.clear();
    // Taken before the form is built, because the lists are read during construction.
    auto held = table::Table::open(f.file(c.held), table::Access::Exclusive);
    std::unique_ptr<OwnUnitForm> form;
    if (std::string(c.form) == "CINPUT") form = std::make_unique<Cinput>(ctx, "1");
    else form = std::make_unique<Cmodify>(ctx, Cmodify::TitleSetter{});
    EXPECT_FALSE(form->loaded()) << c.form;
    // run() gives up by itself when loading failed; a caller need not ask loaded() first.
    EXPECT_EQ(form->run(), QDialog::Rejected) << c.form;
    EXPECT_FALSE(form->isVisible()) << c.form;
    ASSERT_EQ(interaction.messages().size(), 1u) << c.form;
    // The message must name the table that is held; the case of its file name does not matter.
    EXPECT_TRUE(interaction.messages()[0].text.contains(QString::fromLatin1(c.held), Qt::CaseInsensitive))
        << interaction.messages()[0].text.toStdString();
  }
}

}  // namespace
}  // namespace lanshan::admin
