// The receiving variant of the eligibility rule against the entry's rule,
// both over one CHECK.DBF of 24 records: each difference, and a point where
// the two agree.
#include "exchange/receiving_rule.h"

#include <gtest/gtest.h>

#include <functional>

#include "applicants/eligibility_loader.h"
#include "applicants/entry_save.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::exchange {
namespace {

using applicants::Thresholds;

// The largest number a two-digit field holds, and more than the years given to any draft here.
constexpr int kUnreachable = 99;

// CHECK.DBF with every threshold out of reach except those `open` sets.
class CheckTable {
 public:
  // Creates 24 records with the fields A1 to A11 and B1 to B11, all at 99. A test then lowers just
  // the pair it is about, so a pass can be traced to that pair.
  CheckTable() {
    table::Structure fields;
    for (const char* kind : {"A", "B"})
      for (int k = 1; k <= 11; ++k)
        fields.push_back({kind + std::to_string(k), table::FieldType::Numeric, 2});
    auto t = table::Table::create(dir_ / "CHECK.DBF", fields);
    for (int row = 1; row <= 24; ++row) {
      auto r = t.blank();
      for (const auto& f : fields) r.setNumber(f.name, kUnreachable);
      t.append(r);
    }
  }
  // Rows count from 1. The change goes to the file, so several calls add up, and they must come
  // before the judge call meant to see them.
  void open(int row, const char* field, int value) {
    auto t = table::Table::open(dir_ / "CHECK.DBF");
    auto r = t.read(static_cast<std::uint32_t>(row));
    r.setNumber(field, value);
    t.write(r);
  }
  // Reads the file afresh each time. The number of records asked for is the one thing that differs
  // between the entry's thresholds and the receipt's.
  Thresholds load(int records) const {
    return applicants::loadThresholds(table::Table::open(dir_ / "CHECK.DBF"), records);
  }

 private:
  lanshan::testing::TempDir dir_;
};

// An engineer at level 02: bachelor's of 2010, five years in post.
data::ApplicantDraft engineer() {
  data::ApplicantDraft d;
  d.id = "110101198507150031";
  d.levelcode = "02";
  d.specgrpcode = "201";
  d.classcode = "01";
  d.nproffcode = "201";
  d.educ1 = {"2010", "07", "东岭理工大学", "土木工程", "06"};
  d.dspeccode = "103";
  d.dage = "8";
  d.oproff1 = "助理工程师";
  d.total1 = "5";
  d.excellent = "2";
  d.good = "3";
  d.pass = "0";
  d.noeduccode = "00";
  return d;
}

struct Verdicts {
  bool entry;
  bool receipt;
};

// Both verdicts come from the same draft and table. The flag for the file's first record reaches
// the receiving rule alone; the entry's rule has no such input.
Verdicts judge(const CheckTable& check, const data::ApplicantDraft& d, int checkType,
               bool first = false) {
  const auto input = applicants::EntrySave::eligibility(d, checkType, "810", 2026);
  return {applicants::isEligible(input, check.load(applicants::kEntryThresholdRecords)),
          ReceivingRule::eligible(d, checkType, "810", 2026,
                                  check.load(applicants::kReceiptThresholdRecords), first)};
}

TEST(ReceivingRule, RowTwentyFourHoldsNoThresholdForAnOrdinaryApplication) {
  CheckTable check;
  const Verdicts v = judge(check, engineer(), 24);
  EXPECT_FALSE(v.entry);
  EXPECT_TRUE(v.receipt);
}

// Five years fail and six pass, which fixes the limit at exactly six. The entry still refuses at
// six because its row 24 holds 99.
TEST(ReceivingRule, RowTwentyFourAsksSixYearsOfATransfer) {
  CheckTable check;
  auto d = engineer();
  d.classcode = "03";
  EXPECT_FALSE(judge(check, d, 24).receipt) << "five years in post";
  d.total1 = "6";
  const Verdicts v = judge(check, d, 24);
  EXPECT_FALSE(v.entry);
  EXPECT_TRUE(v.receipt);
}

TEST(ReceivingRule, CheckTypeTwentyFiveHasNoRowAtTheReceipt) {
  CheckTable check;
  const Verdicts v = judge(check, engineer(), 25);
  EXPECT_TRUE(v.entry) << "the entry's row 25 is all 0";
  EXPECT_FALSE(v.receipt);
}

// The refusal needs three things together: the first record, code 02 and no second education. Each
// later check at the receipt lifts one of them and passes.
TEST(ReceivingRule, FirstRecordNeedingATestWithoutSecondEducationIsRefused) {
  CheckTable check;
  auto d = engineer();
  d.levelcode = "03";  // eligible whatever the years
  d.specgrpcode = "301";
  d.noeduccode = "02";
  EXPECT_FALSE(judge(check, d, 20, true).receipt);
  EXPECT_TRUE(judge(check, d, 20, false).receipt) << "a later record of the file";
  EXPECT_TRUE(judge(check, d, 20, true).entry);
  d.secondEducation = true;
  d.educ2 = {"2012", "07", "东岭大学", "管理", "02"};
  EXPECT_TRUE(judge(check, d, 20, true).receipt);
  // Taken back so that the changed code alone accounts for the next pass.
  d.secondEducation = false;
  d.noeduccode = "01";
  EXPECT_TRUE(judge(check, d, 20, true).receipt);
}

// Only column 11 of row 12 is opened. The engineer passes through it while the second education is
// absent; once one with code 02 is given, the remaining 99s refuse him.
TEST(ReceivingRule, AbsentSecondEducationCountsAsJuniorMiddleSchoolAsAtTheEntry) {
  CheckTable check;
  check.open(12, "A11", 0);
  check.open(12, "B11", 0);
  const Verdicts v = judge(check, engineer(), 12);
  EXPECT_TRUE(v.entry);
  EXPECT_TRUE(v.receipt);
  auto d = engineer();
  d.secondEducation = true;
  d.educ2 = {"2012", "07", "东岭大学", "管理", "02"};
  EXPECT_FALSE(judge(check, d, 12).receipt);
}

// With A6 at 0, B6 decides: 5 years are short of 7, while 5 + 2 = 7 just meets it.
TEST(ReceivingRule, YearsInPostCountTheSecondPostWhenItIsThere) {
  CheckTable check;
  check.open(12, "A6", 0);
  check.open(12, "B6", 7);
  auto d = engineer();
  EXPECT_FALSE(judge(check, d, 12).receipt);
  d.earlierPost = true;
  d.oproff2 = "技术员";
  d.total2 = "2";
  EXPECT_TRUE(judge(check, d, 12).receipt);
}

}  // namespace
}  // namespace lanshan::exchange
