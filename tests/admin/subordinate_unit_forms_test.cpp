// SUBCOMP, SUBCOMPC, COMPDIST and COMPRECV as an operator meets them, and
// the bars that open them.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "admin/compdist.h"
#include "admin/comprecv.h"
#include "admin/subcomp.h"
#include "admin/subcompc.h"
#include "admin/subordinate_unit_bars.h"
#include "admin/subordinate_units_fixture.h"
#include "support/typing.h"
#include "ui/place_choice.h"
#include "ui/text_editor.h"

namespace lanshan::admin {
namespace {

namespace fs = std::filesystem;
using lanshan::testing::child;
using lanshan::testing::clickRow;
using lanshan::testing::typeText;

// Drives the forms without a modal event loop. The hook records the name of each form a bar opens
// and hands it to onOpen, which plays the operator while the form is alive; the messages gather in
// interaction_ and the saved rows are read back through tables.
class UnitFormsTest : public SubordinateUnitsTest {
 protected:
  // A modal form would otherwise wait for an operator and block the test.
  UnitFormsTest() { context.forms().runModal = [this](QDialog& f) { return runModal(f); }; }
  int runModal(QDialog& form) {
    opened.push_back(form.objectName());
    // The result is Rejected whatever the script did, so a test judges by messages and tables, not
    // by the return value.
    if (onOpen) onOpen(form);
    return QDialog::Rejected;
  }
  void activate(QWidget* form) {
    form->show();
    form->activateWindow();
    // Focus changes reach the boxes only in an active window. Inside this helper a failed
    // assertion ends the helper, not the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
  void enter(QWidget* w) {
    // Moving the focus sets off the check of the box being left; the events are then processed so
    // that a message and a returned focus have taken effect before the caller looks.
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void type(QLineEdit* box, const QString& text) {
    // The box is entered before it is cleared, so the check of the box left behind sees its final
    // text. The new text is typed, not set, so the box's input filter applies.
    enter(box);
    box->clear();
    typeText(box, text);
  }

  ui::Context context{state_, inst_.places(), interaction_};
  std::vector<QString> opened;
  // Must be set before the action that opens the form, because the form has come and gone by the
  // time that action returns.
  std::function<void(QDialog&)> onOpen;
};

TEST_F(UnitFormsTest, CaptionsByLevel) {
  EXPECT_EQ(Subcomp::captionFor(true, true), QStringLiteral("下一级部门(单位)数据增加"));
  EXPECT_EQ(Subcomp::captionFor(true, false), QStringLiteral("下一级部门(单位)数据修改"));
  EXPECT_EQ(Subcomp::captionFor(false, true), QStringLiteral("下属单位数据增加"));
  EXPECT_EQ(Subcomp::captionFor(false, false), QStringLiteral("下属单位数据修改"));
  Compdist district(context);
  EXPECT_EQ(district.windowTitle(), QStringLiteral("下一级部门(单位)数据分发"));
  EXPECT_EQ(district.countLabel()->text(), QStringLiteral("下属部门(单位)个数：0"));
  // A code that does not end in 000 makes the installation a department. The forms built from here
  // on take their captions from that level, while the one above keeps its own.
  state_.mycompcode = "810003";
  Subcomp add(context, "ADD");
  EXPECT_EQ(add.windowTitle(), QStringLiteral("下属单位数据增加"));
  Compdist department(context);
  EXPECT_EQ(department.windowTitle(), QStringLiteral("下属单位数据分发"));
  EXPECT_EQ(department.countLabel()->text(), QStringLiteral("下属单位个数：0"));
  Comprecv receive(context);
  EXPECT_EQ(receive.windowTitle(), QStringLiteral("接收来自上级主管部门数据"));
  EXPECT_TRUE(receive.place()->option(1)->isChecked());
  EXPECT_EQ(receive.place()->option(1)->text(), "A");
  EXPECT_EQ(receive.place()->option(2)->text(), "Email");
}

TEST_F(UnitFormsTest, AddingStaysOpenForTheNextUnit) {
  tables.addUnit("SUBCOMP.DBF", "810006", "东城区卫生局");
  Subcomp form(context, "ADD");
  activate(&form);
  // 810006 ends in 006, so the form offers 007.
  EXPECT_EQ(form.codeBox()->text(), "007") << "the last record's own part plus 1";
  type(form.codeBox(), "");
  // Leaving the empty code box for the name is what brings up the message.
  enter(form.nameBox());
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text, QStringLiteral("请先输入代码！\n（如：“001”）"));
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示"));
  EXPECT_EQ(interaction_.messages()[0].buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(QApplication::focusWidget(), form.codeBox()) << "the focus returns to the code";

  type(form.codeBox(), "000");
  enter(form.nameBox());
  ASSERT_EQ(interaction_.messages().size(), 2u);
  EXPECT_EQ(interaction_.messages()[1].text, QStringLiteral("代码不能全为零！"));
  EXPECT_EQ(QApplication::focusWidget(), form.codeBox());

  type(form.codeBox(), "0x12");
  EXPECT_EQ(form.codeBox()->text(), "012") << "digits only";
  type(form.nameBox(), QStringLiteral("东城区教育局"));
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  EXPECT_EQ(interaction_.messages().size(), 2u) << "no message after a save";
  // The stored code is the installation's 810 followed by the typed 012. The next proposal, 013,
  // is counted from this new last record.
  EXPECT_EQ(tables.rows("SUBCOMP.DBF"),
            (std::vector<std::string>{"810006|东城区卫生局", "810012|东城区教育局"}));
  EXPECT_EQ(form.codeBox()->text(), "013");
  EXPECT_TRUE(form.nameBox()->text().isEmpty());
  EXPECT_TRUE(form.isVisible());

  // 014 is a free code, so it is the repeated name that is refused.
  type(form.codeBox(), "014");
  type(form.nameBox(), QStringLiteral("东城区卫生局"));
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  ASSERT_EQ(interaction_.messages().size(), 3u);
  EXPECT_EQ(interaction_.messages()[2].text, QStringLiteral("该部门(单位)已存在！"));
  EXPECT_EQ(interaction_.messages()[2].icon, ui::Icon::Stop);
  QTest::mouseClick(child<QPushButton>(&form, "cmdQuit"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(UnitFormsTest, ModifyingFromTheListAndDeleting) {
  tables.addUnit("SUBCOMP.DBF", "810001", "东城区卫生局");
  tables.addUnit("SUBCOMP.DBF", "810002", "东城区教育局");
  // The list deletes itself when it is closed; QPointer then turns null, where a plain pointer
  // would dangle.
  QPointer<Subcompc> list = modifySubordinateUnitsBar(context, nullptr);
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->isModal()) << "modeless";
  EXPECT_EQ(list->windowTitle(), QStringLiteral("下属部门(单位)选择"));
  ASSERT_EQ(list->list()->count(), 2);
  // The list shows only the unit's own three digits, then four blanks and the name.
  EXPECT_EQ(list->list()->item(1)->text(), QStringLiteral("002    东城区教育局"));
  EXPECT_FALSE(list->confirmButton()->isEnabled());
  clickRow(list->list(), 1);
  ASSERT_TRUE(list->confirmButton()->isEnabled());
  onOpen = [&](QDialog& f) {
    // The cast to a reference throws if the bar opened some other form.
    auto& form = dynamic_cast<Subcomp&>(f);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("下一级部门(单位)数据修改"));
    EXPECT_EQ(form.codeBox()->text(), "002");
    EXPECT_EQ(form.nameBox()->text(), QStringLiteral("东城区教育局"));
    form.nameBox()->setText(QStringLiteral("东城区教育委员会"));
    QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  };
  QTest::mouseClick(list->confirmButton(), Qt::LeftButton);
  EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("SUBCOMP")});
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text, QStringLiteral("修改完成!"));
  EXPECT_EQ(list->list()->item(1)->text(), QStringLiteral("002    东城区教育委员会"))
      << "the list is read again";
  // Reading the list again drops the selection, so the button must wait for a new choice.
  EXPECT_FALSE(list->confirmButton()->isEnabled());
  QTest::mouseClick(child<QPushButton>(list, "cmdQuit"), Qt::LeftButton);
  QApplication::processEvents();
  // Qt holds back deleteLater until control returns to an event loop, and processEvents alone does
  // not deliver it here; sending DeferredDelete explicitly does.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(list.isNull()) << "the modeless list goes when it is left";

  interaction_.clear();
  QPointer<Subcompc> removal = deleteSubordinateUnitsBar(context, nullptr);
  ASSERT_TRUE(removal);
  // The warning comes with the list itself, before a unit is chosen.
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text,
            QStringLiteral("在进行删除操作时，请确认没有其他用户正在使用本系统！"));
  clickRow(removal->list(), 0);
  QTest::mouseClick(removal->confirmButton(), Qt::LeftButton);
  // No answer was queued, so the question takes the default of interaction_, which lets the
  // deletion go on. The three messages are the warning, the question and the confirmation.
  ASSERT_EQ(interaction_.messages().size(), 3u);
  EXPECT_EQ(interaction_.messages()[1].text, QStringLiteral("确实要删除\"东城区卫生局\"的信息吗?"));
  EXPECT_EQ(interaction_.messages()[1].icon, ui::Icon::Question);
  EXPECT_EQ(interaction_.messages()[2].text, QStringLiteral("删除成功!"));
  ASSERT_EQ(removal->list()->count(), 1);
  EXPECT_EQ(removal->list()->item(0)->text(), QStringLiteral("002    东城区教育委员会"));
  EXPECT_FALSE(removal->confirmButton()->isEnabled());
  QTest::mouseClick(child<QPushButton>(removal, "cmdQuit"), Qt::LeftButton);
}

TEST_F(UnitFormsTest, BarsCountTheListTheInstallationAdministers) {
  // A department with units of its district's list but none of its own.
  tables.addUnit("SUBCOMP.DBF", "810001", "东城区卫生局");
  // As a department the installation counts SSUBCOMP, which is still empty; counting the row in
  // SUBCOMP would wrongly open the forms.
  state_.mycompcode = "810001";
  struct Case {
    std::function<void()> bar;
    const char* refusal;
  };
  for (const Case& c : {
           Case{[this] { modifySubordinateUnitsBar(context, nullptr); },
                "无下一级主管部门数据，不能进行修改！"},
           Case{[this] { deleteSubordinateUnitsBar(context, nullptr); },
                "无下一级主管部门数据，不能进行删除！"},
           Case{[this] { distributeUnitsBar(context, nullptr); },
                "无下属部门(单位)数据，不能进行数据分发！"},
       }) {
    interaction_.clear();
    c.bar();
    ASSERT_EQ(interaction_.messages().size(), 1u) << c.refusal;
    EXPECT_EQ(interaction_.messages()[0].text, QString::fromUtf8(c.refusal));
    EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示"));
  }
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(context.forms().openForms().empty());

  // The nine digits are the department 810001 followed by the unit's own 001. This single row is
  // enough for the bar to open its form.
  tables.addUnit("SSUBCOMP.DBF", "810001001", "东城一中");
  interaction_.clear();
  distributeUnitsBar(context, nullptr);
  EXPECT_TRUE(interaction_.messages().empty());
  EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("COMPDIST")});
}

TEST_F(UnitFormsTest, DistributingAndReceivingThroughTheForms) {
  tables.addUnit("SUBCOMP.DBF", "810001", "东城区卫生局");
  onOpen = [&](QDialog& f) {
    auto& form = dynamic_cast<Compdist&>(f);
    EXPECT_EQ(form.countLabel()->text(), QStringLiteral("下属部门(单位)个数：1"));
    EXPECT_TRUE(form.place()->option(1)->isChecked());
    // Option 2 writes to the EMAIL folder under the installation's root, so the test needs no
    // drive A.
    form.place()->option(2)->click();
    QTest::mouseClick(child<QPushButton>(&form, "cmdOk"), Qt::LeftButton);
  };
  distributeUnitsBar(context, nullptr);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统信息"));
  // Only the beginning is compared, since the message goes on after the line break.
  EXPECT_TRUE(interaction_.messages()[0].text.startsWith(
      QStringLiteral("下一级部门(单位)数据已分发至本系统所在目录下的 EMAIL\\ 文件夹内！\n")));
  EXPECT_TRUE(fs::exists(inst_.root() / "EMAIL" / "SUBCOMP.DBF"));

  // The same installation receives from its EMAIL folder: the question, the
  // notice, then the form.
  interaction_.clear();
  // The list still holds COMPDIST from the distribution above and would spoil the check that
  // Cancel opens nothing.
  opened.clear();
  // The answer has to be queued before the bar runs, because the question is put and answered
  // inside that call.
  interaction_.answerNext(ui::Answer::Cancel);
  receiveUnitsBar(context, nullptr);
  ASSERT_EQ(interaction_.messages().size(), 1u);
  EXPECT_EQ(interaction_.messages()[0].text,
            QStringLiteral("执行本操作后，系统将设置“使用单位”为下级单位。\n\n") +
                QString(17, QLatin1Char(' ')) + QStringLiteral("是否继续？"));
  EXPECT_EQ(interaction_.messages()[0].icon, ui::Icon::None);
  EXPECT_EQ(interaction_.messages()[0].title, QStringLiteral("系统提示"));
  EXPECT_TRUE(opened.empty()) << "Cancel opens nothing";

  interaction_.clear();
  onOpen = [&](QDialog& f) {
    auto& form = dynamic_cast<Comprecv&>(f);
    // The first attempt, on the preset option 1, finds no data and leaves the form usable, so the
    // same form can try again with EMAIL.
    QTest::mouseClick(child<QPushButton>(&form, "cmdOk"), Qt::LeftButton);
    EXPECT_EQ(interaction_.messages().back().text,
              QStringLiteral("您指定的路径无上级主管部门分发的数据！"))
        << "option 1 (A) holds nothing";
    form.place()->option(2)->click();
    QTest::mouseClick(child<QPushButton>(&form, "cmdOk"), Qt::LeftButton);
  };
  // Nothing is queued this time, so the question gets the default answer and the form opens.
  receiveUnitsBar(context, nullptr);
  EXPECT_EQ(opened, std::vector<QString>{QStringLiteral("COMPRECV")});
  QStringList texts;
  for (const auto& m : interaction_.messages()) texts << m.text;
  // Comparing the whole list fixes the order and also shows that no further message appeared:
  // question, notice, failed attempt, code set, completion.
  EXPECT_EQ(texts, (QStringList{
                       QStringLiteral("执行本操作后，系统将设置“使用单位”为下级单位。\n\n") +
                           QString(17, QLatin1Char(' ')) + QStringLiteral("是否继续？"),
                       QStringLiteral("在进行上级主管部门数据接收时，请确认没有其他用户正在使用本系统！"),
                       QStringLiteral("您指定的路径无上级主管部门分发的数据！"),
                       QStringLiteral("本部门(单位)代码已设为接收到的第一个单位代码“810001”，"
                                      "请在“本部门(单位)设置”中选定本部门(单位)。"),
                       QStringLiteral("数据接收完毕！")}));
  // Receiving also rewrites the installation's own code, setting it to the first unit received.
  EXPECT_EQ(tables.depart(), "810001");
}

}  // namespace
}  // namespace lanshan::admin
