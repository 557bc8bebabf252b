// What a newcomer finds in the demo office: the district's own records
// with their marks, and the department's report waiting in A, which is
// received and then printed.
#include "poststructure/annual_sums.h"
#include "poststructure/structure_receipt.h"
#include "poststructure/structure_rules.h"
#include "post_structure_fixture.h"
#include "poststructure/series_names.h"

namespace lanshan::poststructure::testing {
namespace {

// The order of the steps is part of the test: the stored records are checked first, the report in
// A is received next, and the sums are taken last because they need the received records.
TEST(DemoPostStructure, RecordsPassTheirRulesAndTheReportInAIsReceived) {
  lanshan::testing::Installation inst(lanshan::testing::Installation::Tables::Demo);
  data::LoginState state;
  state.mycompcode = "810";
  state.mycompname = "西郊区人事局";
  StructureStore store(inst.places(), state.folders);
  const auto names = SeriesNames::load(inst.places(), state.folders);
  ASSERT_EQ(names.size(), 25u);
  ASSERT_EQ(SeriesNames::unitTypes(inst.places(), state.folders).size(), 13u);
  const auto codes = store.codes();
  ASSERT_EQ(codes.size(), 5u);
  for (const auto& c : codes) {
    const auto r = store.find(c.code);
    ASSERT_TRUE(r.record) << c.code;
    EXPECT_FALSE(StructureRules::firstFailure(*r.record, true, names)) << c.code;
    EXPECT_FALSE(r.record->firstSumFault()) << c.code;
    // The stored flag has to agree with the rule computed afresh: a doubtful record must be marked
    // as not correct, and no other may be.
    EXPECT_EQ(StructureRules::doubtful(*r.record), !r.record->correct) << c.code;
  }
  EXPECT_EQ(UnitMarks::mark(codes, "810005"), 'x');
  // Blank before the receipt and 'R' after it, which shows that receive() really stored the
  // department's records.
  EXPECT_EQ(UnitMarks::mark(codes, "810001"), ' ');

  StructureReceipt receipt(inst.places(), state, data::ExchangePlace::DriveA);
  // check() comes before receive() and only looks; its message is printed if the report is
  // refused.
  const auto checked = receipt.check();
  ASSERT_TRUE(checked.passed) << checked.message;
  EXPECT_EQ(checked.reporterName, "西郊区教育局");
  EXPECT_EQ(receipt.receive(), "数据接收完毕！");
  EXPECT_EQ(UnitMarks::mark(store.codes(), "810001"), 'R');

  AnnualSums sums;
  // The codes are read again, because the list taken above dates from before the receipt.
  for (const auto& c : store.codes()) ASSERT_FALSE(sums.add(*store.find(c.code).record));
  sums.close();
  // With all three kinds of funding present, the loop below can expect every scope to print, the
  // combination included.
  EXPECT_EQ(sums.presentKinds(), 3);
  for (int form : {1, 2})
    for (auto scope : {FundingScope::Full, FundingScope::Partial, FundingScope::SelfFinanced,
                       FundingScope::Combination})
      EXPECT_TRUE(sums.prints(form, scope)) << form;
}

}  // namespace
}  // namespace lanshan::poststructure::testing
