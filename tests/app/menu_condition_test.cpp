/*
 * Checks which menu entries an operator can choose, in three layers. The first suites feed bare
 * unit codes to the level predicates; the next ask single conditions of a hand-built login state;
 * the last go through the real menu table, where an entry also depends on the popup and pad above
 * it. The states come from login() and administrator(), so a test varies only the rights, the unit
 * code or the receiving lock. Entries are named by pad and position, which ties the expectations
 * to the numbering of the menu table.
 */
#include "app/menu_condition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_table.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

using Place = std::pair<int, std::string>;  // pad, position ("" = the pad)

// Rights are given by their number from 1 to 8 and stored one place lower: {2, 5} sets flags[1]
// and flags[4]. A number outside that range would write outside the array. The defaults, unit code
// "110" and receiving open, hold back no entry by themselves, so a test that passes only rights
// sees the effect of the rights alone.
data::LoginState login(std::string usercode, std::vector<int> rights, std::string mycompcode = "110",
                       bool receivingOpen = true) {
  data::LoginState s;
  s.usercode = std::move(usercode);
  s.mycompcode = std::move(mycompcode);
  // The braces zero the array, so a right that is not listed is off.
  std::array<int, 8> flags{};
  for (int r : rights) flags[r - 1] = 1;
  s.right_str = flags;
  s.rcvlock_token = receivingOpen ? data::kReceivingOpen : data::kReceivingLocked;
  return s;
}

// The administrator is known by usercode "000" alone and holds no right here. That is why entries
// guarded by a right are closed to him in the tests below.
data::LoginState administrator(std::string mycompcode = "110", bool receivingOpen = true) {
  return login("000", {}, std::move(mycompcode), receivingOpen);
}

// A position that is not in the table fails the test by itself, even where the caller expects
// false. The EXPECT does not stop the function, so the null check in the return is still needed
// before the entry is used.
bool enabled(const data::LoginState& s, int pad, const std::string& position) {
  const MenuEntry* e = findEntry(pad, position);
  EXPECT_NE(e, nullptr) << pad << " " << position;
  return e != nullptr && entryEnabled(*e, s);
}

// The entries whose own condition fails for `s`.
std::set<Place> ownConditionFails(const data::LoginState& s) {
  // Asks each condition directly and not through entryEnabled, so an entry under a closed pad is
  // listed only when it is guarded itself. For the administrator 6 3 and 6 4 stay out of the set
  // although pad 6 is closed to him.
  std::set<Place> out;
  for (const MenuEntry& e : mainMenuTable())
    if (!e.condition.holds(s)) out.insert({e.pad, e.position});
  return out;
}

// ---- the unit-level tests, one table each --------------------------------

struct CodeCase {
  // Passed on as written, blanks included, since some cases test padded codes.
  std::string code;
  bool holds;
};

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore. The index keeps names unique when codes differ only in such characters: " 110 " as
// case 1 gives c_110__1, and the empty code as case 8 gives c_8.
std::string codeName(const ::testing::TestParamInfo<CodeCase>& info) {
  std::string n = "c";
  for (char ch : info.param.code) n += (ch >= '0' && ch <= '9') ? ch : '_';
  return n + "_" + std::to_string(info.index);
}

// The condition fails for one shape only: six digits whose last three are not 000.
class NotLevel2Unit : public ::testing::TestWithParam<CodeCase> {};
TEST_P(NotLevel2Unit, ClosedOnlyAtSixDigitsNotEndingIn000) {
  EXPECT_EQ(menuNotLevel2Unit(GetParam().code), GetParam().holds);
}
// "110001" closes and so does " 110001 ", because blanks around the code do not count towards its
// length. "110000" stays open by its ending, "1100" and the nine-digit codes by their length.
INSTANTIATE_TEST_SUITE_P(Codes, NotLevel2Unit,
                         ::testing::Values(CodeCase{"110", true}, CodeCase{"110000", true},
                                           CodeCase{"110001", false},
                                           CodeCase{"110001001", true},
                                           CodeCase{"110000001", true},
                                           CodeCase{" 110001 ", false}, CodeCase{"1100", true}),
                         codeName);

// The same rule one level down, at nine digits.
class NotLevel3Unit : public ::testing::TestWithParam<CodeCase> {};
TEST_P(NotLevel3Unit, ClosedOnlyAtNineDigitsNotEndingIn000) {
  EXPECT_EQ(menuNotLevel3Unit(GetParam().code), GetParam().holds);
}
// Only the last three digits matter at this length: "110000001" closes although its middle group
// is 000, while "110001000" stays open. A trailing blank does not turn nine digits into ten.
INSTANTIATE_TEST_SUITE_P(Codes, NotLevel3Unit,
                         ::testing::Values(CodeCase{"110", true}, CodeCase{"110000", true},
                                           CodeCase{"110001", true},
                                           CodeCase{"110001000", true},
                                           CodeCase{"110001001", false},
                                           CodeCase{"110000001", false},
                                           CodeCase{"110001001 ", false}),
                         codeName);

// Unlike the two conditions above, this one is closed by default: a code has to qualify by its
// length or by its second group.
class Level1Unit : public ::testing::TestWithParam<CodeCase> {};
TEST_P(Level1Unit, OpenAtThreeDigitsOrWhenFourthToSixthAre000) {
  EXPECT_EQ(menuLevel1Unit(GetParam().code), GetParam().holds);
}
// "1100" fails both ways, being neither three digits long nor having a full 000 in places 4 to 6.
// The empty code fails as well.
INSTANTIATE_TEST_SUITE_P(Codes, Level1Unit,
                         ::testing::Values(CodeCase{"110", true}, CodeCase{" 110 ", true},
                                           CodeCase{"110000", true},
                                           CodeCase{"110001", false},
                                           CodeCase{"110001000", false},
                                           CodeCase{"110001001", false},
                                           // Characters 4 to 6 alone decide at nine digits.
                                           CodeCase{"110000001", true},
                                           CodeCase{"1100", false}, CodeCase{"", false}),
                         codeName);

// For codes longer than three digits these cases give the opposite of menuLevel1Unit: "110000" is
// open there and closed here. At "110" both hold, so neither can be written as the negation of the
// other.
class ReceivesDistribution : public ::testing::TestWithParam<CodeCase> {};
TEST_P(ReceivesDistribution, ClosedWhenTheCharactersFromTheFourthOnBeginWith000) {
  EXPECT_EQ(menuReceivesDistribution(GetParam().code), GetParam().holds);
}
// In "110001000" the part from the fourth character is "001000", which does not begin with 000, so
// the zeros at the end do not close it.
INSTANTIATE_TEST_SUITE_P(Codes, ReceivesDistribution,
                         ::testing::Values(CodeCase{"110", true},  // nothing from the 4th on
                                           CodeCase{"110001", true},
                                           CodeCase{"110001001", true},
                                           CodeCase{"110001000", true},
                                           CodeCase{"110000", false},
                                           CodeCase{"110000001", false},
                                           CodeCase{"110000000", false}),
                         codeName);

// ---- the conditions over the login state ---------------------------------

TEST(MenuCondition, RightsAdministratorAndLockReadTheLoginState) {
  const auto user = login("001", {2, 5});
  EXPECT_TRUE(MenuCondition::right(2).holds(user));
  EXPECT_TRUE(MenuCondition::right(5).holds(user));
  EXPECT_FALSE(MenuCondition::right(1).holds(user));
  EXPECT_FALSE(MenuCondition::administrator().holds(user));
  EXPECT_TRUE(MenuCondition::administrator().holds(administrator()));
  EXPECT_TRUE(MenuCondition::receivingOpen().holds(user));
  EXPECT_FALSE(MenuCondition::receivingOpen().holds(login("001", {2}, "110", false)));

  data::LoginState noRights = user;
  noRights.right_str.reset();  // before the login has decoded the rights
  // Absent rights count as no rights: the condition answers false and does not fail on the empty
  // optional.
  EXPECT_FALSE(MenuCondition::right(2).holds(noRights));
}

// The usercode is compared as text. A comparison by number would let "0", "00" and "0000" pass as
// the administrator.
TEST(MenuCondition, UsercodeOfTheAdministratorIsExactly000) {
  EXPECT_FALSE(MenuCondition::administrator().holds(login("0", {})));
  EXPECT_FALSE(MenuCondition::administrator().holds(login("00", {})));
  EXPECT_FALSE(MenuCondition::administrator().holds(login("0000", {})));
}

// Besides the state where both parts hold, each part is made to fail alone, so a conjunction that
// ignored one side would be noticed. The name joins the names of the parts in the order they were
// written.
TEST(MenuCondition, ConjunctionHoldsWhenBothHoldAndNamesBoth) {
  const MenuCondition c = MenuCondition::receivingOpen() && MenuCondition::right(2);
  EXPECT_EQ(c.name(), "receiving open and right 2");
  EXPECT_TRUE(c.holds(login("001", {2})));
  EXPECT_FALSE(c.holds(login("001", {1, 3, 4, 5, 6})));
  EXPECT_FALSE(c.holds(login("001", {2}, "110", false)));
}

// ---- the edge cases of the menu, over the whole table --------------------

TEST(MenuEnabling, AdministratorFindsExactlyTheRightGuardedEntriesGreyed) {
  // With receiving open and unit code "110", neither the lock nor the unit level closes anything,
  // so what is left are the entries that need a right. The sets are compared whole: a guard added
  // to or dropped from any entry of the table changes the result.
  const std::set<Place> expected = {
      {3, ""},  {6, ""},                          // pads 数据接收, 评审
      {1, "1"}, {1, "2"}, {1, "3"},               // 市内评审人员数据, 报省…, 认定人员数据
      {4, "4"},                                   // 数据接收紧急恢复打印
      {6, "1"}, {6, "2"}, {6, "5"}, {6, "6"},     // under the closed pad as well
      {7, "1"}, {7, "5"}, {7, "6"},               // 名单打印, 初级各类人员发文, 文件打印
  };
  EXPECT_EQ(ownConditionFails(administrator()), expected);
}

// Runs all eight combinations of code and lock. Both pads need a right that the administrator does
// not hold, so neither the unit nor an open lock can help him.
TEST(MenuEnabling, AdministratorSeesReceiptAndEvaluationPadsGreyedInEveryCase) {
  for (const std::string code : {"110", "110000", "110001", "110001001"})
    for (bool open : {true, false}) {
      const auto admin = administrator(code, open);
      EXPECT_FALSE(enabled(admin, 3, "")) << code << open;
      EXPECT_FALSE(enabled(admin, 6, "")) << code << open;
    }
}

TEST(MenuEnabling, AdministratorEntriesAreClosedToEveryOtherOperator) {
  // All six rights are set, so what still fails asks for the administrator. The bars below the
  // popups 9 1, 9 4 and 9 5 are not listed, because their own conditions hold; they are closed
  // through their popup.
  const std::set<Place> expected = {
      {2, ""},                                              // pad 数据上报
      {1, "4"},                                             // 数据删除
      {4, "3"},                                             // 区局自评结果查询
      {7, "3"}, {7, "4"}, {7, "7"},                         // 文号
      {9, "1"}, {9, "2"}, {9, "3"}, {9, "4"}, {9, "5"}, {9, "7"},
  };
  EXPECT_EQ(ownConditionFails(login("001", {1, 2, 3, 4, 5, 6})), expected);
}

// Right 3 opens the pad itself and the first bar. The bars 6 3 and 6 4 carry no guard that fails,
// so they follow the pad, while 6 2, 6 5 and 6 6 need more than right 3.
TEST(MenuEnabling, RightThreeWithoutFourAndFiveOpensThreeEvaluationBars) {
  const auto s = login("002", {3});
  std::set<std::string> open;
  for (const MenuEntry& e : mainMenuTable())
    if (e.pad == 6 && !e.isPad() && entryEnabled(e, s)) open.insert(e.caption);
  const std::set<std::string> expected = {"水平能力测试结果维护", "破格评议结果维护",
                                          "破格评议结果审核"};
  EXPECT_EQ(open, expected);
  EXPECT_TRUE(enabled(s, 6, ""));
}

// The pad decides here: 6 3 and 6 4 would pass on their own conditions, yet they are closed
// because the pad above them is. The pad row itself is part of the loop.
TEST(MenuEnabling, WithoutRightThreeNoEvaluationBarCanBeChosen) {
  const auto s = login("002", {4, 5});
  for (const MenuEntry& e : mainMenuTable()) {
    if (e.pad == 6) {
      EXPECT_FALSE(entryEnabled(e, s)) << e.caption;
    }
  }
}

struct LockCase {
  // Becomes the name of the test case, so it may hold only letters, digits and underscores and
  // must be unique.
  const char* who;
  data::LoginState state;
  bool padOpen;
};

// Pad 3 joins two conditions, the open lock and right 2.
class ReceivingLock : public ::testing::TestWithParam<LockCase> {};
TEST_P(ReceivingLock, PadThreeOpensOnlyWhenUnlockedAndWithRightTwo) {
  EXPECT_EQ(enabled(GetParam().state, 3, ""), GetParam().padOpen);
  // No bar under the pad can be chosen while the pad is closed.
  if (GetParam().padOpen) return;
  // Reached only with the pad closed. Under an open pad the bars would also depend on the unit
  // code, which this suite leaves at "110".
  for (const MenuEntry& e : mainMenuTable()) {
    if (e.pad == 3) {
      EXPECT_FALSE(entryEnabled(e, GetParam().state)) << e.caption;
    }
  }
}
// Of the six cases only right2_open meets both conditions. The administrator fails for want of
// right 2 even when receiving is open, and noright2_open shows that the other five rights do not
// make up for it.
INSTANTIATE_TEST_SUITE_P(
    Everybody, ReceivingLock,
    ::testing::Values(LockCase{"admin_locked", administrator("110", false), false},
                      LockCase{"admin_open", administrator("110", true), false},
                      LockCase{"right2_locked", login("003", {2}, "110", false), false},
                      LockCase{"allrights_locked", login("003", {1, 2, 3, 4, 5, 6}, "110", false),
                               false},
                      LockCase{"right2_open", login("003", {2}, "110", true), true},
                      LockCase{"noright2_open", login("003", {1, 3, 4, 5, 6}, "110", true),
                               false}),
    [](const auto& info) { return std::string(info.param.who); });

// Expected state of five entries for one unit code. The two of pad 3 are asked as an operator with
// right 2, the three of pad 9 as the administrator.
struct UnitCase {
  // Also forms the test name, so it holds digits only and may not occur twice.
  std::string code;
  bool fromNextDepartment;  // 3 1.1 来自下一级主管
  bool fromBasicUnits;      // 3 1.2 来自基层
  bool receiveDistribution; // 9 2 接收区、局分发的数据
  bool committees;          // 9 4 区、局初评会设置
  bool subordinateUnits;    // 9 1 本部门所属单位数据管理
};

class UnitLevelBars : public ::testing::TestWithParam<UnitCase> {};
TEST_P(UnitLevelBars, FollowTheUnitCode) {
  const UnitCase& c = GetParam();
  // Right 2 and the open lock keep pad 3 itself open, so the unit code alone decides about the two
  // bars.
  const auto receiver = login("004", {2}, c.code, true);
  EXPECT_EQ(enabled(receiver, 3, "1.1"), c.fromNextDepartment);
  EXPECT_EQ(enabled(receiver, 3, "1.2"), c.fromBasicUnits);
  // The pad 9 entries are closed to other operators, so the administrator has to ask for the unit
  // code to show.
  const auto admin = administrator(c.code);
  EXPECT_EQ(enabled(admin, 9, "2"), c.receiveDistribution);
  EXPECT_EQ(enabled(admin, 9, "4"), c.committees);
  EXPECT_EQ(enabled(admin, 9, "1"), c.subordinateUnits);
  // Below a popup the bars follow it.
  EXPECT_EQ(enabled(admin, 9, "4.2"), c.committees);
  EXPECT_EQ(enabled(admin, 9, "1.3"), c.subordinateUnits);
  // 本部门所属单位数据管理 is closed to every other operator whatever the code.
  EXPECT_FALSE(enabled(login("005", {1, 2, 3, 4, 5, 6}, c.code), 9, "1"));
}
// The columns agree with the predicates tested above. For "110001001", 1.1 is open because the
// code is not six digits long, 9 2 is open because the fourth to sixth digits are 001, 9 4 is
// closed for the same reason, and 9 1 is closed because nine digits do not end in 000.
INSTANTIATE_TEST_SUITE_P(
    Codes, UnitLevelBars,
    ::testing::Values(UnitCase{"110", true, true, true, true, true},
                      UnitCase{"110000", true, true, false, true, true},
                      UnitCase{"110001", false, true, true, false, true},
                      UnitCase{"110001000", true, true, true, false, true},
                      UnitCase{"110001001", true, true, true, false, false},
                      UnitCase{"110000000", true, true, false, true, true}),
    [](const auto& info) { return "c" + info.param.code; });

// These three bars have no action in the menu table, and that alone does not grey them. The last
// check takes away right 1, which closes 1 2.
TEST(MenuEnabling, ProvincialBarsCanBeChosenWhenTheirConditionsHold) {
  const auto s = login("006", {1, 2});
  EXPECT_TRUE(enabled(s, 1, "2"));
  EXPECT_TRUE(enabled(s, 3, "2"));
  EXPECT_TRUE(enabled(s, 4, "2"));
  EXPECT_FALSE(enabled(login("006", {2}), 1, "2"));
}

// One state is changed step by step between the questions. A result kept from an earlier
// evaluation would fail here.
TEST(MenuEnabling, ConditionsReadTheStateAtEachEvaluation) {
  auto s = login("007", {2}, "110001", false);
  EXPECT_FALSE(enabled(s, 3, "1.2"));
  s.rcvlock_token = data::kReceivingOpen;
  // Opening the lock frees 1.2 only; 1.1 stays closed because "110001" is a six-digit code not
  // ending in 000.
  EXPECT_TRUE(enabled(s, 3, "1.2"));
  EXPECT_FALSE(enabled(s, 3, "1.1"));
  s.mycompcode = "110000";
  EXPECT_TRUE(enabled(s, 3, "1.1"));
  (*s.right_str)[1] = 0;
  // Index 1 is right 2. Without it pad 3 closes, and the bar with it, although lock and code still
  // allow it.
  EXPECT_FALSE(enabled(s, 3, "1.1"));
}

}  // namespace
