// The bars of the applicant selection: each refuses a table without the
// applicants it works on, the numbered deletion asks first, and every bar
// of the menu that opens F_COMBO or F_ID is registered.
#include "applicants/applicant_bars.h"
#include "applicants/selection_bars.h"
#include "selection_fixture.h"

namespace lanshan::applicants {
namespace {

// Closes F_COMBO as soon as it opens: the hook copies the window title into caption and then
// clicks cmdQuit, so that the bar call returns and the test can check which dialog it met.
class SelectionBarsTest : public SelectionTest {
 protected:
  SelectionBarsTest() {
    onForm["F_COMBO"] = [this](QWidget* f) {
      caption = f->windowTitle();
      click(f, "cmdQuit");
    };
  }
  // The table holds only the applicants given: numbered or not.
  void holds(const std::vector<bool>& numbered) {
    // Zapping drops the deleted records of the previous table as well, and needs exclusive access.
    // The temporary table is gone at the end of the statement, before addApplicant opens the file
    // again.
    table::Table::open(perbase(), table::Access::Exclusive).zap();
    int n = 0;
    for (bool isNumbered : numbered) {
      // Fourteen fixed characters and a running number from 1000 give distinct IDs of 18
      // characters: 110101198507151000, then 110101198507151001.
      const std::string id = "11010119850715" + std::to_string(1000 + n++);
      addApplicant({{"ID", id.c_str()}, {"CODE", isNumbered ? "8103010001" : ""}});
    }
    // A deleted record counts for nothing.
    addApplicant({{"ID", "99"}, {"CODE", "8103010009"}});
    // No CODE here, so of the two records deleted below one is numbered and one is not. A bar that
    // counted deleted records would open for the empty table.
    addApplicant({{"ID", "98"}});
    auto t = table::Table::open(perbase());
    // Deleted records still count in recordCount, so the second line reaches the record before the
    // last: after {false, false} records 4 and 3 are deleted.
    t.setDeleted(t.recordCount(), true);
    t.setDeleted(t.recordCount() - 1, true);
  }
  QString caption;
};

struct BarCase {
  const char* name;
  void (*bar)(ui::Context&);
  const char* refusal;
  const char* caption;
  // Which tables the bar opens its dialog for: none, unnumbered only,
  // numbered only.
  bool opensFor[3];
};

TEST_F(SelectionBarsTest, EachBarRefusesATableWithoutItsApplicants) {
  const std::vector<BarCase> cases = {
      {"modify", [](ui::Context& c) { modifyApplicantsBar(c); },
       "系统中没有未编码的市内评审人员数据可以修改！", " 修改人员选择条件", {false, true, false}},
      {"delete", [](ui::Context& c) { deleteUnnumberedBar(c); },
       "系统中没有未编码的申报人员数据可以删除！", " 删除人员选择条件", {false, true, false}},
      {"delete numbered", [](ui::Context& c) { deleteNumberedBar(c); },
       "系统中没有已编码的个人，不能进行数据删除！", " 删除人员选择条件", {false, false, true}},
      {"print1", [](ui::Context& c) { printApplicantsBar(c, "PRINT1"); },
       "个人数据还没有输入，不能进行打印！", "打印人员选择条件", {false, true, true}},
      {"print2", [](ui::Context& c) { printApplicantsBar(c, "PRINT2"); },
       "个人数据还没有输入，不能进行打印！", "打印人员选择条件", {false, true, true}},
  };
  // The position here is the index into opensFor: 0 has no applicant, 1 two unnumbered ones, 2 a
  // single numbered one.
  const std::vector<std::vector<bool>> tables = {{}, {false, false}, {true}};
  for (const BarCase& c : cases) {
    for (std::size_t t = 0; t < tables.size(); ++t) {
      SCOPED_TRACE(std::string(c.name) + ", table " + std::to_string(t));
      holds(tables[t]);
      interaction.clear();
      opened.clear();
      caption.clear();
      // No answer is scripted, so for the numbered table the question of deleteNumberedBar gets
      // the default answer, which lets the dialog open.
      c.bar(ctx);
      if (c.opensFor[t]) {
        EXPECT_EQ(opened, QStringList{"F_COMBO"});
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        // Messages are not checked on this way, since the numbered deletion has shown its question
        // by now.
        continue;
      }
      EXPECT_TRUE(opened.isEmpty());
      ASSERT_EQ(interaction.messages().size(), 1u);
      EXPECT_EQ(interaction.messages()[0].text, QString::fromUtf8(c.refusal));
      EXPECT_EQ(interaction.messages()[0].title, "系统信息");
      EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
    }
  }
}

TEST_F(SelectionBarsTest, NumberedDeletionAsksBeforeTheDialog) {
  holds({true});
  // Holds for the next question alone; the second call below finds nothing scripted and goes on to
  // the dialog.
  interaction.answerNext(ui::Answer::Cancel);
  deleteNumberedBar(ctx);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(interaction.messages().size(), 1u);
  const ui::ShownMessage& asked = interaction.messages()[0];
  EXPECT_EQ(asked.text,
            "在删除已编码的个人数据时，请确保没有其他用户正在使用本系统！\n真的删除吗？");
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  EXPECT_EQ(asked.buttons, ui::Buttons::OkCancel);

  deleteNumberedBar(ctx);  // answered OK
  EXPECT_EQ(opened, QStringList{"F_COMBO"});
}

TEST_F(SelectionBarsTest, MissingTableIsToldAndOpensNothing) {
  std::filesystem::remove(perbase());
  modifyApplicantsBar(ctx);
  EXPECT_TRUE(opened.isEmpty());
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_TRUE(interaction.messages()[0].text.contains("PERBASE.DBF"));
}

// The menu's own test holds every registered id to a bar of the menu.
TEST_F(SelectionBarsTest, EveryBarOfTheSelectionIsRegistered) {
  ui::ActionRegistry actions;
  QWidget window;
  registerBars(actions, ui::BarHost{ctx, &window, {}, {}});
  for (const char* mode :
       {"MODIFY", "DELETE", "DEL_FIRST_ONE", "SHOW_JC", "SHOW_ZG", "QUERY", "PRINT1", "PRINT2"})
    EXPECT_TRUE(actions.has(ui::actionId("F_COMBO", mode))) << mode;
  EXPECT_TRUE(actions.has(ui::actionId("F_ID")));

  // One unnumbered applicant is enough for the PRINT2 bar, which refuses an empty table.
  holds({false});
  actions.run(ui::actionId("F_COMBO", "SHOW_ZG"));
  EXPECT_EQ(caption, "混合条件查询条件") << "the query bars make no check";
  actions.run(ui::actionId("F_COMBO", "PRINT2"));
  EXPECT_EQ(caption, "打印人员选择条件");
}

}  // namespace
}  // namespace lanshan::applicants
