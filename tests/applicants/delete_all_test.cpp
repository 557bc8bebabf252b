// Deleting every applicant: the question first, then an empty table and
// every bag counter at 0; nothing at all while another operator has the
// table open.
#include "applicants/delete_all_bar.h"
#include "selection_fixture.h"

namespace lanshan::applicants {
namespace {

class DeleteAllTest : public SelectionTest {
 protected:
  DeleteAllTest() {
    auto pointer = table::Table::open(code("POINTER.DBF"), table::Access::Exclusive);
    pointer.zap();
    for (const auto& [c, n] : {std::pair{"811", 12}, std::pair{"812", 0}, std::pair{"813", 7}}) {
      auto r = pointer.blank();
      r.setText("CODE", c);
      r.setNumber("POINTER", n);
      pointer.append(r);
    }
  }
  std::vector<int> counters() {
    std::vector<int> out;
    table::Table::open(code("POINTER.DBF")).forEach([&](const table::Record& r) {
      out.push_back(static_cast<int>(r.number("POINTER")));
    });
    return out;
  }
  std::uint32_t applicants() { return table::Table::open(perbase()).recordCount(); }
  const ui::ShownMessage& only() {
    EXPECT_EQ(interaction.messages().size(), 2u);  // the question, then the outcome
    return interaction.messages().back();
  }
};

TEST_F(DeleteAllTest, CancelLeavesEverything) {
  addApplicant({{"ID", "110101198507151000"}});
  interaction.answerNext(ui::Answer::Cancel);
  deleteAllApplicantsBar(ctx);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            "在删除所有申报评审人员数据时，请确保没有其他用户正在使用本系统！\n\n真的删除吗？");
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Question);
  EXPECT_EQ(applicants(), 1u);
  EXPECT_EQ(counters(), (std::vector<int>{12, 0, 7}));
}

TEST_F(DeleteAllTest, EmptiesTheTableAndStartsEveryBagAgain) {
  // An empty table is asked about and its counters reset all the same.
  for (bool withApplicants : {true, false}) {
    SCOPED_TRACE(withApplicants ? "with applicants" : "empty table");
    if (withApplicants) {
      addApplicant({{"ID", "110101198507151000"}, {"CODE", "8110010012"}});
      addApplicant({{"ID", "110101198507151001"}});
    }
    interaction.clear();
    interaction.answerNext(ui::Answer::Ok);
    deleteAllApplicantsBar(ctx);
    EXPECT_EQ(only().text, "所有申报评审人员的数据已被删除！");
    EXPECT_EQ(only().title, "系统信息");
    EXPECT_EQ(applicants(), 0u);
    EXPECT_EQ(counters(), (std::vector<int>{0, 0, 0}));
    // the next round starts from full counters again
    auto pointer = table::Table::open(code("POINTER.DBF"));
    auto r = pointer.read(1);
    r.setNumber("POINTER", 12);
    pointer.write(r);
  }
}

TEST_F(DeleteAllTest, TableOpenElsewhereDeletesNothingAndResetsNothing) {
  addApplicant({{"ID", "110101198507151000"}});
  const auto other = table::Table::open(perbase());  // another operator's form
  interaction.answerNext(ui::Answer::Ok);
  deleteAllApplicantsBar(ctx);
  EXPECT_EQ(only().text, "申报评审人员数据正被其他用户使用，不能删除！");
  EXPECT_EQ(only().icon, ui::Icon::Stop);
  EXPECT_EQ(only().title, "系统信息");
  EXPECT_EQ(applicants(), 1u);
  EXPECT_EQ(counters(), (std::vector<int>{12, 0, 7}));
}

}  // namespace
}  // namespace lanshan::applicants
