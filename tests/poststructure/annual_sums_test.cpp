/*
 * Tests the yearly totals of post structure records, the list of units that goes with them, and
 * the summary records made for a report. AnnualSums takes records one at a time through add, which
 * returns something only when it refuses one; close follows the last add, and then the lines and
 * texts are read. Sums are kept by kind of funding, plus a combination of the kinds. The second
 * half drives SummaryRecords::make past the widths of its fields and expects a message instead of
 * records.
 */
#include "poststructure/annual_sums.h"

#include <gtest/gtest.h>

#include "poststructure/annual_unit_list.h"
#include "poststructure/summary_records.h"
#include "post_structure_fixture.h"

namespace lanshan::poststructure::testing {
namespace {

// In funds "1" is 全额, "3" is 差额 and "2" is 自收自支, as the expected texts show.
struct CombinationCase {
  const char* name;
  std::vector<const char*> funds;
  const char* text;
  bool combinationPrints;
};

class Combination : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(Combination, TextNamesWhatIsPresentAndAbsent) {
  AnnualSums sums;
  for (const char* f : GetParam().funds) ASSERT_FALSE(sums.add(unitRecord("810001001", f)));
  // The records are complete from here on; the text and the prints answers are read only after
  // this.
  sums.close();
  EXPECT_EQ(sums.combinationText(), GetParam().text);
  EXPECT_EQ(sums.prints(1, FundingScope::Combination), GetParam().combinationPrints);
  EXPECT_EQ(sums.prints(2, FundingScope::Combination), GetParam().combinationPrints);
}

// The combination prints only when at least two kinds are present, since with one it would repeat
// that kind's own sheet. Fund "9" is accepted by add but belongs to none of the three, so the text
// calls all of them absent.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Combination,
    ::testing::Values(CombinationCase{"AllThree", {"1", "3", "2"}, "全额、差额、自收自支合计", true},
                      CombinationCase{"NoSelfFinanced", {"1", "3"}, "全额、差额合计（无自收自支）", true},
                      CombinationCase{"FullOnly", {"1"}, "全额、合计（无差额无自收自支）", false},
                      CombinationCase{"PartialAndSelf", {"3", "2"}, "差额、自收自支合计（无全额）", true},
                      CombinationCase{"OtherFund", {"9"}, "合计（无全额无差额无自收自支）", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnualSums, LinesOfBothFormsFromOneRecord) {
  AnnualSums sums;
  StructureRecord r = unitRecord("810001001", "3");  // posts 4, qualified 5, appointed 3 at 正高
  ASSERT_FALSE(sums.add(r));
  sums.close();
  // The single record has fund "3", so only the partial scope has something to print.
  EXPECT_FALSE(sums.prints(1, FundingScope::Full));
  EXPECT_TRUE(sums.prints(1, FundingScope::Partial));
  EXPECT_TRUE(sums.prints(2, FundingScope::Partial));
  // Indexed by line, then by column: column 0 adds up the series and columns 1 to 25 are the
  // series themselves. The record fills series 1 and 25 alike, hence 4 + 4 = 8 in column 0.
  const auto f1 = sums.sums(FundingScope::Partial).form1();
  EXPECT_EQ(f1[0][1], 4);    // 正高 posts, series 1
  EXPECT_EQ(f1[1][1], 3);    // appointed
  // Left over is posts less appointed, 4 - 3. The same rule gives 0 - 3 = -3 further down: a
  // negative remainder is kept, not cut to zero.
  EXPECT_EQ(f1[2][1], 1);    // left over
  EXPECT_EQ(f1[0][0], 8);    // over the series: 1 and 25
  EXPECT_EQ(f1[12][25], -3);  // 初级: no posts, 2 + 1 appointed
  EXPECT_EQ(f1[13][1], 6);   // all appointed: 3 + 2 + 1
  const auto f2 = sums.sums(FundingScope::Partial).form2();
  const auto& type2 = f2[1];  // COMPCLASS "2"
  EXPECT_EQ(type2[0], 40);    // 编制数
  EXPECT_EQ(type2[1], 20);    // 专技人员数
  EXPECT_EQ(type2[2], 22);    // qualified: (5 + 6) in two series
  // 3 + 2 + 1 = 6 appointed in each of the two series.
  EXPECT_EQ(type2[12], 12);   // appointed
  EXPECT_EQ(f2[13], type2);   // the total line
  EXPECT_EQ(sums.sums(FundingScope::Partial).tel[1], (std::array<long long, 5>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sums.announcement(1, FundingScope::Partial),
            "将要打印《事业单位专业技术人员聘任年报表》(差额拨款)，请准备好打印机！");
  // The two forms differ in their brackets, full width in form 2 and ASCII in form 1, so the texts
  // cannot be shared.
  EXPECT_EQ(sums.fundingText(2, FundingScope::SelfFinanced), "自收自支（企业化管理）");
  EXPECT_EQ(sums.fundingText(1, FundingScope::SelfFinanced), "自收自支(企业化管理)");
}

// Besides the numbers just outside the range, a blank and a letter are refused too. A true result
// from add is the fault.
TEST(AnnualSums, AUnitTypeOutsideOneToThirteenStops) {
  AnnualSums sums;
  StructureRecord r = unitRecord("810001001", "1");
  for (const char* bad : {"0", "14", "", "x"}) {
    r.compclass = bad;
    EXPECT_TRUE(sums.add(r)) << bad;
  }
}

// Codes grow by level: 810, then six digits for a department, nine for a unit. 810001 is not among
// the codes but gets a line before its first unit, and only one. 810002 is itself in the list and
// is not doubled. 810001002 has no known name and stays with a blank one.
TEST(AnnualUnitList, DepartmentLineInsertedBeforeItsUnits) {
  const std::vector<std::string> codes = {"810001001", "810001002", "810002"};
  const auto lines = AnnualUnitList::build(codes, "810", "西郊区人事局",
                                           {{"810001", "教育局"}, {"810002", "卫生局"}},
                                           {{"810001001", "一中"}});
  std::vector<std::string> got;
  for (const auto& l : lines) got.push_back(l.code + "|" + l.name);
  EXPECT_EQ(got, (std::vector<std::string>{"810|西郊区人事局", "810001|教育局", "810001001|一中",
                                           "810001002|", "810002|卫生局"}));
  // True only when the list holds nothing but the own code; 810000 gives false even then.
  EXPECT_FALSE(AnnualUnitList::ownUnitAtOnce(codes, "810"));
  EXPECT_TRUE(AnnualUnitList::ownUnitAtOnce({"810001"}, "810001"));
  EXPECT_FALSE(AnnualUnitList::ownUnitAtOnce({"810000"}, "810000"));
}

}  // namespace
}  // namespace lanshan::poststructure::testing

namespace lanshan::poststructure::testing {
namespace {

// widen changes a record in place, and it is applied to both records of the test.
struct OverflowCase {
  const char* name;
  std::function<void(StructureRecord&)> widen;
  const char* message;  // nullptr: the summaries are made
};

class SummaryOverflow : public ::testing::TestWithParam<OverflowCase> {};

// Two units under 810001 are summed, so each value counts twice. 499999 gives 999998, which still
// fits six digits; 500000 gives 1000000, which does not. For tel, 5000 twice gives 10000, one
// digit too many for four.
TEST_P(SummaryOverflow, ASumThatDoesNotFitStopsTheReportNamingUnitAndSeries) {
  std::vector<StructureRecord> records;
  for (const char* code : {"810001001", "810001002"}) {
    StructureRecord r = unitRecord(code, "3");
    GetParam().widen(r);
    records.push_back(r);
  }
  // One name for each of the 25 series; the message about a series quotes its name from here.
  const std::vector<std::string> names(25, "会计");
  const auto made = SummaryRecords::make(records, "810001", "西郊区教育局", {2026, 12, 1}, names);
  // make returns a variant, and a string in it is the message that stops the report.
  if (!GetParam().message) {
    EXPECT_FALSE(std::holds_alternative<std::string>(made));
    return;
  }
  ASSERT_TRUE(std::holds_alternative<std::string>(made));
  EXPECT_EQ(std::get<std::string>(made), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Sums, SummaryOverflow,
    ::testing::Values(
        OverflowCase{"Fits", [](StructureRecord& r) { r.pcount[0] = 499999; }, nullptr},
        OverflowCase{"HeadCount", [](StructureRecord& r) { r.pcount[0] = 500000; },
                     "<西郊区教育局(差额拨款)>的编制数合计数超出了数据的宽度，不能继续！"},
        OverflowCase{"TelCount", [](StructureRecord& r) { r.tel[4] = 5000; },
                     "<西郊区教育局(差额拨款)>的附报人数合计数超出了数据的宽度，不能继续！"},
        OverflowCase{"SeriesTotal",
                     [](StructureRecord& r) {
                       // Both figures belong to the same series, and each comes to 1000000 over
                       // the two records.
                       r.series[2][0] = 500000;
                       r.series[2][13] = 500000;
                     },
                     "<西郊区教育局(差额拨款)>的会计系列合计数超出了数据的宽度，不能继续！"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::poststructure::testing
