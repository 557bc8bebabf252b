// STREPORT and STRECEIVE on two installations, their buttons clicked as a
// clerk would; and the bars that open the receipt and the prints.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "poststructure/poststructure_bars.h"
#include "poststructure/stlist2.h"
#include "poststructure/streceive.h"
#include "poststructure/structure_receipt.h"
#include "poststructure/streport.h"
#include "post_structure_fixture.h"
#include "support/qt_app.h"
#include "ui/action_registry.h"
#include "ui/context.h"
#include "ui/place_choice.h"
#include "ui/scripted_interaction.h"

namespace lanshan::poststructure::testing {


namespace {

namespace fs = std::filesystem;

// Both offices share one interaction, so messages() holds the texts of the two in the order they
// came, and back() is the latest from either. It is declared before the contexts because they are
// built from it and from the offices of the base class.
class ExchangeForms : public TwoOffices {
 protected:
  ExchangeForms() { lanshan::testing::qtApp(); }
  ui::ScriptedInteraction interaction;
  ui::Context lower{department.state, department.inst.places(), interaction};
  ui::Context upper{district.state, district.inst.places(), interaction};
};

TEST_F(ExchangeForms, ReportGoesToEmailByDefaultAndIsReceivedFromThere) {
  ASSERT_FALSE(department.store().save(unitRecord("810001001", "1"), "810001", false));
  int asked = 0;
  // Streport opens the list of units without data from its own constructor, so this handler has to
  // be set before the form is built. Unit 810001002 has no record here, which is what brings the
  // list up.
  lower.forms().runModal = [&](QDialog& d) {
    ++asked;
    EXPECT_NE(dynamic_cast<Stlist2*>(&d), nullptr);
    d.findChild<QPushButton*>("cmdYes")->click();  // report without 810001002
    return 1;
  };
  {
    Streport form(lower);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form.panelText(), StructureReport::kReady);
    EXPECT_TRUE(form.placeChoice()->option(1)->isChecked());
    EXPECT_EQ(form.placeChoice()->option(1)->text(), "系统的Email文件夹");
    form.reportButton()->click();
  }
  ASSERT_FALSE(interaction.messages().empty());
  EXPECT_TRUE(interaction.messages().back().text.endsWith("本系统所在目录下EMAIL文件夹内。请一并上报！"));
  ASSERT_TRUE(fs::exists(department.inst.path(".\\EMAIL\\ST_RPT82.DBF")));
  // The mail is played by a plain copy. copy_file creates no folders, so the district's EMAIL
  // folder has to exist beforehand.
  for (const auto& e : fs::directory_iterator(department.inst.path(".\\EMAIL\\")))
    if (e.is_regular_file())
      fs::copy_file(e.path(), district.inst.path(".\\EMAIL\\") / e.path().filename(),
                    fs::copy_options::overwrite_existing);

  Streceive receive(upper);
  EXPECT_EQ(receive.panelText(), "请选择接收数据所在的路径。");
  EXPECT_FALSE(receive.reporterName()->isVisibleTo(&receive));
  EXPECT_EQ(receive.actionButton()->text(), "数据检查");
  // One button serves two steps: the first click checks and changes the caption, the second
  // stores. The empty code list between them shows that the check writes no unit records.
  receive.actionButton()->click();
  EXPECT_EQ(receive.panelText(), StructureReceipt::kPassed);
  EXPECT_EQ(receive.reporterName()->text(), "西郊区教育局");
  EXPECT_EQ(receive.actionButton()->text(), "接  收");
  EXPECT_EQ(receive.cancelButton()->text(), "退  出");
  EXPECT_TRUE(district.codes().empty());
  receive.actionButton()->click();
  EXPECT_EQ(interaction.messages().back().text, "数据接收完毕！");
  EXPECT_EQ(district.codes(), (std::vector<std::string>{"810001001"}));
}

TEST_F(ExchangeForms, NoToTheEarlierReceiptQuestionKeepsTheEarlierData) {
  departmentReports();
  carryDisk();
  {
    Streceive first(upper);
    first.placeChoice()->option(2)->click();
    first.actionButton()->click();
    first.actionButton()->click();
  }
  ASSERT_EQ(district.codes().size(), 2u);
  // The answer is queued before the click, because the question comes up while the click is still
  // being handled.
  interaction.answerNext(ui::Answer::No);
  Streceive again(upper);
  again.placeChoice()->option(2)->click();
  again.actionButton()->click();
  EXPECT_EQ(interaction.messages().back().text,
            "<西郊区教育局>单位的数据已接收过，是否删除原接收数据？");
  EXPECT_EQ(again.panelText(), "本次已放弃接收，保持<西郊区教育局>单位的数据为原接收过的数据。");
  // With the button disabled after a No, a further click cannot start the receipt.
  EXPECT_FALSE(again.actionButton()->isEnabled());
  EXPECT_EQ(district.codes().size(), 2u);
}

TEST_F(ExchangeForms, ReportRefusedWhileUnitsLackDataAndTheOperatorSaysNo) {
  ASSERT_FALSE(department.store().save(unitRecord("810001001", "1"), "810001", false));
  lower.forms().runModal = [](QDialog& d) {
    d.findChild<QPushButton*>("cmdNo")->click();
    return 0;
  };
  // The No is given while the form is being built, so it opens with the reason on its panel and
  // the report button disabled.
  Streport form(lower);
  EXPECT_EQ(form.panelText(), StructureReport::kIncomplete);
  EXPECT_FALSE(form.reportButton()->isEnabled());
}

TEST_F(ExchangeForms, BarsOpenTheReceiptAndThePrints) {
  ui::ActionRegistry actions;
  QWidget window;
  registerBars(actions, {upper, &window, {}, {}});
  EXPECT_TRUE(actions.has(ui::actionId("STRECEIVE")));
  EXPECT_TRUE(actions.has(ui::actionId("STPRINT")));
  EXPECT_TRUE(actions.has(kPrintDataTableAction));
  EXPECT_FALSE(actions.has(ui::actionId("STREPORT")));
  EXPECT_FALSE(actions.has(ui::actionId("STLIST")));
  QString opened;
  // The handler notes the dialog's name and returns at once, so the action ends without waiting
  // for a user.
  upper.forms().runModal = [&](QDialog& d) {
    opened = d.objectName();
    return 0;
  };
  actions.run(ui::actionId("STRECEIVE"));
  EXPECT_EQ(opened, "STRECEIVE");
  // This answers the question STPRINT puts before printing. The district has no records, so the
  // run ends in a message.
  interaction.answerNext(ui::Answer::No);
  actions.run(ui::actionId("STPRINT"));
  EXPECT_EQ(interaction.messages().back().text,
            "系统中没有聘任人员(结构比例)数据可打印，请先录入或接收相关数据！");
}

}  // namespace
}  // namespace lanshan::poststructure::testing
