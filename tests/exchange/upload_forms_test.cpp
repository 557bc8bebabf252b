// TOFLPY1, TOFLPY2 and VIEWDATA as an operator meets them, and the bars
// that open them.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "exchange/toflpy1.h"
#include "exchange/toflpy2.h"
#include "exchange/upload_bars.h"
#include "exchange/upload_fixture.h"
#include "exchange/viewdata.h"
#include "support/form_driver.h"
#include "ui/action_registry.h"
#include "ui/multi_select_list.h"
#include "ui/place_choice.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;

using lanshan::testing::child;

// Finds the button by its object name and presses it as a user would. The press is handled before
// this returns, so a test can read messages and files on the next line. Qt drops a click on a
// disabled button, so a test that needs the press asserts first that the button is enabled.
void click(QWidget* form, const char* button) {
  QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton);
}

// Selects through the item, not the mouse, and the list still emits its selection signal, so the
// form can react as it does to an operator. The row must exist: item() gives null for a row out of
// range.
void choose(QListWidget* list, int row, bool on) {
  list->item(row)->setSelected(on);
}

// Two unnumbered applicants and a numbered one. In GBK order 甲 (BCD7) comes before 乙 (D2D2), so 李
// is row 0 and 欧阳修远 row 1. 张三's 丙 (B1FB) would sort ahead of both, so offering him by mistake
// would shift the rows the tests rely on.
class UploadFormsTest : public UploadTest {
 protected:
  UploadFormsTest() {
    add("李", "110101198507150031", "甲单位");
    add("欧阳修远", "110101198601010022", "乙单位");
    add("张三", "110101198702020013", "丙单位", "02", "1232010001");
  }
  // What a form looks like once 确定 has been pressed: everything that could start or alter an
  // upload is disabled, and cmdQuit still works. The tests expect the same state after a written
  // file, a cancelled question and a failed write.
  static bool confirmedState(UploadListForm& f) {
    return !f.confirmButton()->isEnabled() && !f.selection()->allButton()->isEnabled() &&
           !f.selection()->list()->isEnabled() && !f.place()->option(1)->isEnabled() &&
           !f.place()->option(2)->isEnabled() &&
           child<QPushButton>(&f, "cmdQuit")->isEnabled();
  }
};

TEST_F(UploadFormsTest, ListRowsAreTheUnnumberedApplicantsFilledByGbkBytes) {
  Toflpy1 form(ctx);
  ASSERT_TRUE(form.loaded());
  EXPECT_EQ(form.objectName(), "TOFLPY1");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("数据上报（本主管部门→上一级主管部门）"));
  auto* list = form.selection()->list();
  // Asserted, not expected, because the lines below dereference items 0 and 1.
  ASSERT_EQ(list->count(), 2) << "the numbered applicant is not offered";
  // The name column is 8 GBK bytes wide and filled with full-width spaces of 2 bytes: 李 takes 2
  // bytes and three fillers the other 6, while 欧阳修远 fills all 8 by itself. Two plain spaces then
  // part it from the ID.
  EXPECT_EQ(list->item(0)->text(), QStringLiteral("李　　　  110101198507150031"));
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("欧阳修远  110101198601010022"));
  EXPECT_EQ(form.selection()->counter()->text(), "0/2");
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  EXPECT_TRUE(form.place()->option(1)->isChecked()) << "A盘 at opening";
  EXPECT_EQ(form.place()->option(1)->text(), QStringLiteral("A盘"));
  EXPECT_EQ(form.place()->option(2)->text(), QStringLiteral("Email文件夹"));
}

// The two forms differ once the last chosen row is unchosen: TOFLPY1 goes back to a disabled 确定,
// TOFLPY2 keeps it enabled and so can upload an empty choice. The second half follows that empty
// upload to its file.
TEST_F(UploadFormsTest, UnchoosingEveryRowByForm) {
  Toflpy1 one(ctx);
  choose(one.selection()->list(), 1, true);
  EXPECT_TRUE(one.confirmButton()->isEnabled());
  choose(one.selection()->list(), 1, false);
  EXPECT_FALSE(one.confirmButton()->isEnabled()) << "TOFLPY1 disables 确定 again";

  Toflpy2 two(ctx);
  EXPECT_EQ(two.windowTitle(), QStringLiteral("数据上报（基层单位→主管部门）"));
  choose(two.selection()->list(), 1, true);
  choose(two.selection()->list(), 1, false);
  ASSERT_TRUE(two.confirmButton()->isEnabled()) << "TOFLPY2 leaves 确定 enabled";
  // Moves the target from A盘, the choice at opening, to the EMAIL folder. No PER000.DBF is there
  // yet, so no overwrite question comes and the end message is the one message expected.
  two.place()->option(2)->click();
  click(&two, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("基层单位向主管部门的数据上报盘生成完毕！\n\n数据文件名为'PER000.DBF' "
                           "\n\n位于本系统所在目录下的EMAIL文件夹内。"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  auto t = table::Table::open(email("PER000.DBF"));
  // An empty choice still makes a valid table that opens, with the structure and no rows.
  EXPECT_EQ(t.recordCount(), 0u) << "a PER000.DBF without records";
  EXPECT_TRUE(confirmedState(two));
}

TEST_F(UploadFormsTest, EveryApplicantNumberedLeavesOnlyLeaving) {
  {
    // The inner block closes this exclusive opening before the form reads the same table.
    auto t = table::Table::open(perbase(), table::Access::Exclusive);
    // Records count from 1. They all get the same CODE, which does no harm here: the list asks
    // whether CODE is blank, not whether it is unique.
    for (std::uint32_t i = 1; i <= t.recordCount(); ++i) {
      auto r = t.read(i);
      r.setText("CODE", "1233010009");
      t.write(r);
    }
  }
  Toflpy2 form(ctx);
  EXPECT_EQ(form.selection()->list()->count(), 0);
  EXPECT_FALSE(form.selection()->allButton()->isEnabled());
  EXPECT_FALSE(form.confirmButton()->isEnabled());
}

TEST_F(UploadFormsTest, CancelAtTheOverwriteQuestionInEachForm) {
  // Both old files lie in A because both forms open with A盘 chosen. Their text is no table at all,
  // so finding "old" afterwards proves that the file was left alone.
  std::ofstream(driveA("PER123.DBF")) << "old";
  std::ofstream(driveA("PER000.DBF")) << "old";
  Toflpy1 one(ctx);
  one.selection()->chooseAll();
  // The answer has to be queued before the click, since the question is asked and answered while
  // the click is being handled.
  interaction.answerNext(ui::Answer::Cancel);
  click(&one, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u) << "the question, and no end message";
  const auto& question = interaction.messages()[0];
  EXPECT_EQ(question.text,
            QStringLiteral("软盘A:\\内以前已存在此类数据，\n\n文件名为'PER123.DBF'， 是否覆盖？"));
  EXPECT_EQ(question.title, QStringLiteral("系统信息"));
  EXPECT_EQ(question.icon, ui::Icon::None);
  EXPECT_EQ(question.buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(fileBytes(driveA("PER123.DBF")), "old");
  // The companion file is written whatever the answer, so it exists although the upload was
  // cancelled.
  EXPECT_TRUE(fs::exists(driveA("COMP123.DBF")));
  EXPECT_TRUE(confirmedState(one));

  // Empties the record of messages, so that the count of 1 below speaks for the second form alone.
  interaction.clear();
  Toflpy2 two(ctx);
  two.selection()->chooseAll();
  interaction.answerNext(ui::Answer::Cancel);
  click(&two, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  // The basic unit's question sets the file name between spaces, where the department's puts it in
  // single quotes.
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("软盘A:\\内以前已存在此类数据，\n\n文件名为 PER000.DBF ， 是否覆盖？"));
  EXPECT_EQ(fileBytes(driveA("PER000.DBF")), "old");
  EXPECT_TRUE(confirmedState(two));
}

TEST_F(UploadFormsTest, TheDepartmentsUploadEndsWithItsMessage) {
  Toflpy1 one(ctx);
  // The clock goes in before the click because the photo folder's name is made from it: 2026, 11,
  // 5, then 23, 59, 01 gives 2026115235901. The second 1 is written as 01, the day 5 stays a
  // single digit.
  one.setClock([] { return data::ClockReading{2026, 11, 5, 23, 59, 1}; });
  choose(one.selection()->list(), 1, true);
  click(&one, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("本主管部门向上一级主管部门的数据上报生成完毕！\n\n"
                           "数据文件名为'COMP123.DBF' 和 'PER123.DBF'\n\n"
                           "另有本次所选人员对应照片的文件夹， \n\n"
                           "位于软盘A:\\内。\n\n"
                           "请将上述文件一并上报。"));
  // Row 1 is 欧阳修远, so the file must hold that one ID and not 李's.
  EXPECT_EQ(ids(driveA("PER123.DBF")), std::vector<std::string>{"110101198601010022"});
  EXPECT_TRUE(fs::is_directory(email("123_2026115235901选照片")));
  EXPECT_TRUE(confirmedState(one));
}

TEST_F(UploadFormsTest, APlaceThatTakesNoFileIsToldWithoutAnEndMessage) {
  // The A folder stands for the floppy drive, and removing it plays a drive without a disk.
  fs::remove_all(inst.root() / "A");
  Toflpy2 two(ctx);
  two.selection()->chooseAll();
  click(&two, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("软盘A:\\内无法写入数据！\n\n请确认软盘已经插入，并且没有写保护。"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_TRUE(confirmedState(two));
}

// VIEWDATA over files the upload would write.
class ViewdataTest : public UploadTest {
 protected:
  // Rows differ in name and level alone; ID and company are fixed, so the expected lines vary just
  // where the test looks. An existing file of that name is replaced, which MissingAndEmptyFiles
  // uses to swap an empty table for a filled one.
  void writeFile(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& rows) {
    auto t = table::Table::create(file, data::Perbase::structure());
    for (const auto& [name, level] : rows) {
      auto r = t.blank();
      r.setText("NAME", name);
      r.setText("ID", "110101198507150031");
      r.setText("COMPANY", "东城区建筑设计院第一分院第二设计所");
      r.setText("LEVEL", level);
      t.append(r);
    }
  }
  QString label(Viewdata& f, const char* name) { return child<QLabel>(&f, name)->text(); }
};

TEST_F(ViewdataTest, LinesInFileOrderAndCountsByLevel) {
  // The six-digit code makes the form look for P123456.DBF, the name the upload gives such a unit,
  // where 123 leads to PER123.DBF.
  state.mycompcode = "123456";
  writeFile(email("P123456.DBF"), {{"张三", "03"}, {"欧阳修远", "01"}, {"李", ""}, {"王五", "03"},
                                   {"赵六", "02"}});
  Viewdata form(ctx);
  EXPECT_TRUE(form.place()->option(2)->isChecked()) << "EMAIL at opening";
  EXPECT_EQ(form.place()->option(1)->text(), "A");
  EXPECT_EQ(form.place()->option(2)->text(), "EMAIL");
  EXPECT_EQ(label(form, "TOTAL"), "0");
  click(&form, "cmdOk");
  EXPECT_TRUE(interaction.messages().empty());
  ASSERT_EQ(form.list()->count(), 5);
  // Level, two spaces, the name filled to 8 bytes, the ID, two spaces, the company. 张三 is 4 bytes
  // and gets 4 spaces; 欧阳修远 is 8 and touches the ID. Of the company's 17 characters the line shows
  // 15, which are 30 GBK bytes.
  EXPECT_EQ(form.list()->item(0)->text(),
            QStringLiteral("初级  张三    110101198507150031  东城区建筑设计院第一分院第二设"));
  EXPECT_EQ(form.list()->item(1)->text(),
            QStringLiteral("高级  欧阳修远110101198507150031  东城区建筑设计院第一分院第二设"));
  EXPECT_EQ(form.list()->item(2)->text(),
            QStringLiteral("   李      110101198507150031  东城区建筑设计院第一分院第二设"))
      << "an empty level shows one space and counts in the total only";
  // The total is 5 while the levels add up to 1 + 1 + 2 = 4: 李 has no level and is missing from
  // the three counts.
  EXPECT_EQ(label(form, "TOTAL"), "5");
  EXPECT_EQ(label(form, "SENIOR"), QStringLiteral("高级 1"));
  EXPECT_EQ(label(form, "INTERMEDIATE"), QStringLiteral("中级 1"));
  EXPECT_EQ(label(form, "JUNIOR"), QStringLiteral("初级 2"));
}

TEST_F(ViewdataTest, MissingAndEmptyFiles) {
  // A basic unit's file lies in the chosen folder, yet the form looks for PER123.DBF and reports
  // that the data is missing.
  writeFile(email("PER000.DBF"), {{"张三", "01"}});
  Viewdata form(ctx);
  click(&form, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_TRUE(interaction.messages()[0].messshow);
  EXPECT_EQ(interaction.messages()[0].text, QStringLiteral("　　指定路径中没有所需的数据！"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统提示信息"));

  EXPECT_EQ(form.list()->count(), 0) << "PER000.DBF is not browsed";
  writeFile(driveA("PER123.DBF"), {});
  form.place()->option(1)->click();
  click(&form, "cmdOk");
  // The messages were not cleared, so a count still at 1 means the empty table brought no new one.
  // A missing file is told, an empty one just shows zeros.
  EXPECT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(form.list()->count(), 0);
  EXPECT_EQ(label(form, "TOTAL"), "0");
  EXPECT_EQ(label(form, "SENIOR"), QStringLiteral("高级 0"));
  EXPECT_EQ(label(form, "INTERMEDIATE"), QStringLiteral("中级 0"));
  EXPECT_EQ(label(form, "JUNIOR"), QStringLiteral("初级 0"));

  // Each press reads the file anew.
  writeFile(driveA("PER123.DBF"), {{"李四", "02"}});
  click(&form, "cmdOk");
  EXPECT_EQ(form.list()->count(), 1);
  EXPECT_EQ(label(form, "INTERMEDIATE"), QStringLiteral("中级 1"));
}

// A good file is read first so that the list holds a row. The same path is then overwritten with
// plain text, and the failed second reading must leave that row standing.
TEST_F(ViewdataTest, ADamagedFileIsToldAndTheListStays) {
  writeFile(email("PER123.DBF"), {{"张三", "01"}});
  Viewdata form(ctx);
  click(&form, "cmdOk");
  ASSERT_EQ(form.list()->count(), 1);
  std::ofstream(email("PER123.DBF"), std::ios::binary) << "not a table at all, just text";
  click(&form, "cmdOk");
  ASSERT_EQ(interaction.messages().size(), 1u);
  // Checks just that the message names the file, so the rest of its wording can change without
  // breaking the test.
  EXPECT_NE(interaction.messages()[0].text.indexOf("PER123.DBF"), -1)
      << interaction.messages()[0].text.toStdString();
  EXPECT_EQ(form.list()->count(), 1);
}

// The bars, with the form runner recording what they open.
class UploadBarsTest : public UploadTest {
 protected:
  // The runner is replaced so that a bar opening its form does not wait in a modal loop. It notes
  // the form's object name and reports the form as rejected.
  UploadBarsTest() {
    ctx.forms().runModal = [this](QDialog& form) {
      opened.push_back(form.objectName());
      return static_cast<int>(QDialog::Rejected);
    };
    registerUploadBars(actions, ui::BarHost{ctx, nullptr, {}, {}});
  }
  // Leaves the own-unit table with no records. setOwnUnit copes with that: it appends when the
  // table is empty and rewrites record 1 otherwise.
  void clearCompany() {
    auto t = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kCompany),
        table::Access::Exclusive);
    t.zap();
  }
  ui::ActionRegistry actions;
  std::vector<QString> opened;
};

// The cases share one installation and build on each other, so their order matters: each starts
// from the unit and applicants the earlier ones left. The first lacks both unit and applicants and
// expects the message about the unit, which shows that this check comes first.
TEST_F(UploadBarsTest, PrechecksInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* bar;
    const char* refusal;  // null: the form opens
  };
  const std::vector<Case> cases = {
      {"no own unit, no applicant", [this] { clearCompany(); }, "TOFLPY1",
       "主管部门数据还没有输入，不能进行上报！"},
      {"own unit, no applicant", [this] { setOwnUnit("123"); }, "TOFLPY1",
       "系统中没有个人数据上报！"},
      {"basic unit, no applicant", [] {}, "TOFLPY2", "个人数据还没有输入，不能进行上报！"},
      {"only numbered applicants", [this] { add("张三", "110101198507150031", "甲", "03", "1233010001"); },
       "TOFLPY1", "系统中没有个人数据上报！"},
      {"the basic unit counts numbered ones too", [] {}, "TOFLPY2", nullptr},
      {"unit without a code", [this] {
         // An unnumbered applicant is added along with the blank code, so the code is the one
         // thing left that can stop TOFLPY1.
         setOwnUnit("");
         add("李四", "110101198601010022");
       }, "TOFLPY1", "主管部门数据不全，不能进行上报！"},
      {"all there", [this] { setOwnUnit("123"); }, "TOFLPY1", nullptr},
      {"browse checks nothing", [] {}, "VIEWDATA", nullptr},
  };
  for (const Case& c : cases) {
    c.arrange();
    interaction.clear();
    opened.clear();
    // run() gives true for a refused bar as well as for an opened one, so what happened is read
    // from the messages and from the recorded forms.
    ASSERT_TRUE(actions.run(c.bar)) << c.bar;
    if (c.refusal) {
      EXPECT_TRUE(opened.empty()) << c.what;
      ASSERT_EQ(interaction.messages().size(), 1u) << c.what;
      EXPECT_EQ(interaction.messages()[0].text, QString::fromUtf8(c.refusal)) << c.what;
      EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息")) << c.what;
      EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop) << c.what;
    } else {
      EXPECT_TRUE(interaction.messages().empty()) << c.what;
      EXPECT_EQ(opened, std::vector<QString>{QString::fromLatin1(c.bar)}) << c.what;
    }
  }
}

}  // namespace
}  // namespace lanshan::exchange
