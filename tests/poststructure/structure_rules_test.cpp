/*
 * Exercises the checks made on a post structure record and the one-character mark shown for a
 * unit. The level rule is tested on a single series first, then the order of the whole record's
 * tests with the field that gets the focus, and last the softer test that merely raises a
 * question. The mark depends on the order of the records given.
 */
#include "poststructure/structure_rules.h"

#include <gtest/gtest.h>

#include "poststructure/unit_marks.h"

namespace lanshan::poststructure {
namespace {

// Figures c1 … c13 given by their numbers; every other is 0.
SeriesFigures figures(std::initializer_list<std::pair<int, long long>> set) {
  SeriesFigures c{};
  // Figure c1 sits at index 0, so {2, 3} sets c[1]. A number must lie between 1 and 13, because
  // the subscript is not checked here.
  for (auto [n, v] : set) c[n - 1] = v;
  return c;
}

struct LevelCase {
  const char* name;
  SeriesFigures c;
  std::optional<std::string> message;
};

class LevelRules : public ::testing::TestWithParam<LevelCase> {};

// The expected text holds the series name, the level and the surplus carried from above, so a
// wrong sum fails even when the right level is named.
TEST_P(LevelRules, FirstFailingLevelIsNamedWithItsSurplus) {
  EXPECT_EQ(StructureRules::levelFault(GetParam().c, "会计"), GetParam().message);
}

// Unused qualifications pass down to the lower levels. With c2=2, c5=3 and c6=1 the surplus is 2 +
// (3 - 1) = 4, so c9=4 passes and c9=5 fails. For juniors c12 and c13 are added: 6 + 4 equals the
// 4 qualified plus 6 carried, while 6 + 5 exceeds it.
INSTANTIATE_TEST_SUITE_P(
    Series, LevelRules,
    ::testing::Values(
        LevelCase{"Empty", figures({}), std::nullopt},
        LevelCase{"SeniorAppointedAboveQualified", figures({{2, 3}, {3, 4}}),
                  "数据错误：<会计,正高级>，已聘数不能超过具备资格人数，请修改！"},
        LevelCase{"AssociateWithinSurplus", figures({{2, 5}, {3, 3}, {6, 2}}), std::nullopt},
        LevelCase{"AssociateBeyondSurplus", figures({{2, 5}, {3, 3}, {6, 3}}),
                  "数据错误：<会计,副高级>，已聘数不能超过具备资格人数加高资低聘人数(2人)，请修改！"},
        LevelCase{"IntermediateCarriesBothLevels", figures({{2, 2}, {5, 3}, {6, 1}, {9, 4}}),
                  std::nullopt},
        LevelCase{"IntermediateBeyond", figures({{2, 2}, {5, 3}, {6, 1}, {9, 5}}),
                  "数据错误：<会计,中级>，已聘数不能超过具备资格人数加高资低聘人数(4人)，请修改！"},
        // 正高 leaves 1, 副高 2 more, 中级 3 more: 6 with the junior qualified.
        LevelCase{"JuniorCarriesAllThree",
                  figures({{2, 1}, {5, 2}, {8, 3}, {11, 4}, {12, 6}, {13, 4}}), std::nullopt},
        LevelCase{"JuniorBeyondAllThree",
                  figures({{2, 1}, {5, 2}, {8, 3}, {11, 4}, {12, 6}, {13, 5}}),
                  "数据错误：<会计,初级>，已聘数相加不能超过具备资格人数加高资低聘人数(6人)，请修改！"},
        LevelCase{"PostsTakePartInNoRule", figures({{1, 50}, {4, 50}, {7, 50}, {10, 50}}),
                  std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The three head counts must be non-zero for the record to pass; validity of the date is handed to
// firstFailure separately.
StructureRecord complete() {
  StructureRecord r;
  r.pcount = {10, 10, 5};
  return r;
}

TEST(StructureRules, TestsRunInOrderAndFocusFollows) {
  const std::vector<std::string> names(25, "系列");
  StructureRecord r = complete();
  auto f = StructureRules::firstFailure(r, false, names);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->message, StructureRules::kBadDate);
  EXPECT_EQ(f->focus, RuleFocus::Year);
  const std::array<std::pair<int, RuleFocus>, 3> counts = {
      std::pair{0, RuleFocus::Pcount1}, {1, RuleFocus::Pcount2}, {2, RuleFocus::Pcount3}};
  for (auto [k, focus] : counts) {
    // A fresh copy per round keeps a single count at zero, so the reported focus can come from
    // that count alone.
    StructureRecord zero = complete();
    zero.pcount[k] = 0;
    f = StructureRules::firstFailure(zero, true, names);
    ASSERT_TRUE(f) << k;
    EXPECT_EQ(f->focus, focus);
  }
  // The first failing series wins, whatever page it is on.
  std::vector<std::string> named(25, "X");
  // Just the two failing series get names of their own, so the message tells which one was
  // reported.
  named[7] = "八";
  named[20] = "二十一";
  // One appointed with nobody qualified breaks the senior rule. Index 20 is filled before index 7,
  // which shows that the lower index wins and not the order of filling.
  r.series[20] = figures({{3, 1}});
  r.series[7] = figures({{3, 1}});
  f = StructureRules::firstFailure(r, true, named);
  ASSERT_TRUE(f);
  EXPECT_NE(f->message.find("<八,正高级>"), std::string::npos);
  EXPECT_EQ(f->focus, RuleFocus::GridTopLeft);
  EXPECT_FALSE(StructureRules::firstFailure(complete(), true, names));
}

TEST(StructureRules, DoubtfulHeadCounts) {
  StructureRecord r = complete();
  EXPECT_FALSE(StructureRules::doubtful(r));
  r.series[0] = figures({{2, 3}, {5, 3}});  // 6 qualified, 5 specialists
  EXPECT_TRUE(StructureRules::doubtful(r));
  r = complete();
  // The second count, 4, is below the third, 5. The series are empty here, so the doubt comes from
  // the counts themselves.
  r.pcount = {10, 4, 5};  // more specialists than staff
  EXPECT_TRUE(StructureRules::doubtful(r));
  EXPECT_NE(std::string(StructureRules::doubtfulQuestion()).find("\n\n" + std::string(18, ' ') + "是否存盘？"),
            std::string::npos);
}

struct MarkCase {
  const char* name;
  std::vector<CodeAndFlag> records;
  char mark;
};

class Marks : public ::testing::TestWithParam<MarkCase> {};

// A record matches when its code begins with the unit's code. An exact match gives '*' or 'x' by
// its flag, a longer code gives 'R', and no match gives a space.
TEST_P(Marks, FirstRecordUnderTheCodeDecides) {
  EXPECT_EQ(UnitMarks::mark(GetParam().records, "810001"), GetParam().mark);
}

// The search stops at the first match, so the same two kinds of record give 'R' or 'x' depending
// on which comes first. Since the comparison is by prefix, 8100011 also counts under 810001.
INSTANTIATE_TEST_SUITE_P(
    Units, Marks,
    ::testing::Values(MarkCase{"NoData", {{"810002", true}}, ' '},
                      MarkCase{"OwnCorrect", {{"810001", true}}, '*'},
                      MarkCase{"OwnWrong", {{"810001", false}}, 'x'},
                      MarkCase{"Received", {{"810001001", true}}, 'R'},
                      MarkCase{"ReceivedFirst", {{"810001001", true}, {"810001", true}}, 'R'},
                      MarkCase{"OwnFirst", {{"810001", false}, {"810001001", true}}, 'x'},
                      MarkCase{"OtherUnitOnly", {{"8100011", true}}, 'R'}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::poststructure
