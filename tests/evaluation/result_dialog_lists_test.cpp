// The level and committee lists of the result dialogs, and the names a
// choice is printed with.
#include "evaluation/result_dialog_lists.h"

#include "evaluation/evaluation_fixture.h"

namespace lanshan::evaluation {
namespace {

// Loads the lists of the result dialogs and checks which committees each one holds, in what order,
// and how a choice is named. The constructor adds received, authorised and initial committees on
// top of the sample's own, so all tests start from the same set. The lists are filled in load, so
// a test that changes a table does it before that call.
class ResultDialogListsTest : public testing::EvaluationTest {
 protected:
  ResultDialogListsTest() {
    // The trailing true marks the committee as received. That takes 219 out of the intermediate
    // list but leaves 399 in the junior one.
    committee("219", "已接收中级评委会", true);
    committee("519", "授权中级评委会");
    committee("399", "已接收初级评委会", true);
    initialCommittee("451", "东城区初评会");
    initialCommittee("452", "西城区初评会");
  }
  ResultDialogLists load() { return ResultDialogLists::load(inst.places(), state.folders); }
  static bool holds(const data::CodeList& list, const char* code) {
    return list.indexOfCode(code).has_value();
  }
};

TEST_F(ResultDialogListsTest, SeniorAndIntermediateListsLeaveOutReceivedCommittees) {
  const auto l = load();
  EXPECT_FALSE(holds(l.senior, "151")) << "RCVTOKEN of the sample's 151 is set";
  EXPECT_TRUE(holds(l.senior, "101"));
  EXPECT_FALSE(holds(l.intermediate, "219"));
  EXPECT_TRUE(holds(l.intermediate, "519"));
  EXPECT_TRUE(holds(l.intermediate, "201"));
  for (const std::string& c : l.senior.codes()) EXPECT_EQ(c[0], '1') << c;
  // The intermediate list takes two leading digits, 2 and 5, so 501 and 519 belong to it beside
  // 201.
  for (const std::string& c : l.intermediate.codes()) EXPECT_TRUE(c[0] == '2' || c[0] == '5') << c;
}

TEST_F(ResultDialogListsTest, IntermediateCodesStayInTableOrder) {
  const auto l = load();
  const auto at201 = *l.intermediate.indexOfCode("201");
  const auto at501 = *l.intermediate.indexOfCode("501");
  const auto at519 = *l.intermediate.indexOfCode("519");
  EXPECT_LT(at201, at501);
  EXPECT_LT(at501, at519);
}

TEST_F(ResultDialogListsTest, JuniorListHoldsEveryJuniorCommitteeThenTheInitialOnes) {
  const auto l = load();
  EXPECT_TRUE(holds(l.junior, "399")) << "the junior list keeps received committees";
  const auto& codes = l.junior.codes();
  ASSERT_GE(codes.size(), 2u);
  // The initial committees close the list in the order they were added; the loop below stops short
  // of these two.
  EXPECT_EQ(codes[codes.size() - 2], "451");
  EXPECT_EQ(codes.back(), "452");
  for (std::size_t i = 0; i + 2 < codes.size(); ++i) EXPECT_EQ(codes[i][0], '3') << codes[i];
}

TEST_F(ResultDialogListsTest, ListOfALevel) {
  const auto l = load();
  // Addresses are compared, so committeesOf has to return the member list itself and not a copy.
  EXPECT_EQ(&l.committeesOf("01"), &l.senior);
  EXPECT_EQ(&l.committeesOf("02"), &l.intermediate);
  EXPECT_EQ(&l.committeesOf("03"), &l.junior);
  EXPECT_TRUE(l.committeesOf("04").empty());
  EXPECT_TRUE(l.committeesOf("").empty());
}

TEST_F(ResultDialogListsTest, NamesOfTheChoice) {
  // A decoy: the same code under another name in SPECGRP.DBF, so a lookup in the wrong table shows
  // up.
  row("SPECGRP.DBF", {{"CODE", "451"}, {"NAME", "不应取此名"}});
  const auto l = load();
  EXPECT_EQ(l.levelName("03"), "初级");
  EXPECT_EQ(l.levelName("09"), "");
  EXPECT_EQ(l.committeeName("451"), "东城区初评会")
      << "initial committees are named by POINTER.DBF";
  EXPECT_EQ(l.committeeName("519"), "授权中级评委会");
  EXPECT_EQ(l.committeeName("459"), "");
}

TEST_F(ResultDialogListsTest, WithoutInitialCommitteesTheJuniorListHoldsTheJuniorOnes) {
  // Emptying POINTER.DBF takes away the initial committees that the constructor added. zap needs
  // exclusive access.
  table::Table::open(code(data::TableCatalogue::kPointer.file), table::Access::Exclusive).zap();
  const auto l = load();
  ASSERT_FALSE(l.junior.empty());
  for (const std::string& c : l.junior.codes()) EXPECT_EQ(c[0], '3') << c;
}

}  // namespace
}  // namespace lanshan::evaluation
