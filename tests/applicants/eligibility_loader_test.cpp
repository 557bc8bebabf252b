/*
 * Writes small CHECK.DBF tables into a temporary directory, loads them and compares the resulting
 * thresholds with the records. The nth live record fills row n, with A1 to A11 and B1 to B11 as
 * the two minimums for each education number; rows and columns without a source stay at 0. The
 * last test, built only when LANSHAN_HAVE_KIT is defined, loads the installation's own table and
 * passes the result to isEligible.
 */
#include "applicants/eligibility_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "applicants/eligibility.h"
#include "support/installation.h"
#include "support/temp_dir.h"
#include "support/worked_applicant.h"
#include "table/table.h"

using namespace lanshan;
using namespace lanshan::applicants;

namespace {

// Lists A1 to A11 first and B1 to B11 after them. B11 has to stay last, because the missing-field
// test removes it by popping the last field.
table::Structure checkStructure(int decimals = 0) {
  table::Structure s;
  for (char series : {'A', 'B'})
    for (int k = 1; k <= 11; ++k)
      s.push_back({std::string(1, series) + std::to_string(k), table::FieldType::Numeric,
                   decimals ? 5 : 3, decimals});
  return s;
}

// Record n holds A k = 10 n + k and B k = 10 n + k + 11, small
// enough to fit the fields and different in every cell.
void appendRecords(table::Table& t, int count) {
  // The largest value comes from record 25, where B11 = 250 + 11 + 11 = 272, still three digits as
  // the field width of 3 allows.
  for (int n = 1; n <= count; ++n) {
    table::Record r = t.blank();
    for (int k = 1; k <= 11; ++k) {
      r.setNumber("A" + std::to_string(k), n * 10 + k);
      r.setNumber("B" + std::to_string(k), n * 10 + k + 11);
    }
    t.append(r);
  }
}

}  // namespace

TEST(EligibilityLoader, FillsRowNFromRecordNAndLeavesRow25AndColumn23AtZero) {
  lanshan::testing::TempDir dir;
  table::Table t = table::Table::create(dir / "CHECK.DBF", checkStructure());
  // One record more than the 24 loaded by default. If record 25 were read, its A1 would put 251
  // into row 25.
  appendRecords(t, 25);
  const Thresholds th = loadThresholds(t);
  for (int row = 1; row <= 24; ++row)
    for (int k = 1; k <= 11; ++k) {
      EXPECT_EQ(th.a(row, k), row * 10 + k) << row << "," << k;
      EXPECT_EQ(th.b(row, k), row * 10 + k + 11) << row << "," << k;
    }
  for (int column = 1; column <= 23; ++column) EXPECT_EQ(th.cell(25, column), 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(th.cell(row, 23), 0);
}

TEST(EligibilityLoader, ReceiptReadsTwentyThreeRecords) {
  lanshan::testing::TempDir dir;
  table::Table t = table::Table::create(dir / "CHECK.DBF", checkStructure());
  appendRecords(t, 24);
  // The receipt limit stops one record short of the 24 written: row 23 holds 23 * 10 + 1 = 231,
  // while row 24 stays at 0.
  const Thresholds th = loadThresholds(t, kReceiptThresholdRecords);
  EXPECT_EQ(th.a(23, 1), 231);
  for (int column = 1; column <= 23; ++column) EXPECT_EQ(th.cell(24, column), 0);
}

TEST(EligibilityLoader, SkipsDeletedRecordsAndLeavesMissingRowsAtZero) {
  lanshan::testing::TempDir dir;
  table::Table t = table::Table::create(dir / "CHECK.DBF", checkStructure());
  appendRecords(t, 3);
  // A deleted record is only marked and keeps its place in the table, so row numbers must follow
  // the count of live records, not the record number.
  t.setDeleted(2, true);
  const Thresholds th = loadThresholds(t);
  EXPECT_EQ(th.a(1, 1), 11);
  EXPECT_EQ(th.a(2, 1), 31);  // the third record is the second live one
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(th.a(row, 1), 0) << row;
}

TEST(EligibilityLoader, RoundsAStoredFractionUp) {
  lanshan::testing::TempDir dir;
  table::Table t = table::Table::create(dir / "CHECK.DBF", checkStructure(1));
  table::Record r = t.blank();
  r.setNumber("A6", 5.5);
  r.setNumber("B6", 4.0);
  t.append(r);
  const Thresholds th = loadThresholds(t);
  // 5.5 becomes 6, so five whole years no longer meet it, while 4.0 stays 4.
  EXPECT_EQ(th.a(1, 6), 6);
  EXPECT_EQ(th.b(1, 6), 4);
}

TEST(EligibilityLoader, AMissingFieldIsTheEnginesError) {
  lanshan::testing::TempDir dir;
  table::Structure s = checkStructure();
  s.pop_back();  // no B11
  table::Table t = table::Table::create(dir / "CHECK.DBF", s);
  // Gives the loader a record to read, so that the missing B11 matters.
  t.appendBlank();
  EXPECT_THROW(loadThresholds(t), table::TableError);
}

#ifdef LANSHAN_HAVE_KIT
TEST(EligibilityLoader, TheInstallationsSampleGivesTheWorkedExamples) {
  lanshan::testing::Installation inst;
  const table::Table check = table::Table::open(inst.path(".\\CODE\\CHECK.DBF"));
  EXPECT_EQ(check.count(), 24u);
  EXPECT_EQ(check.fields().size(), 22u);
  const Thresholds th = loadThresholds(check);
  EXPECT_EQ(th.a(7, 6), 5);
  EXPECT_EQ(th.b(7, 6), 5);
  EXPECT_EQ(th.a(16, 7), 5);
  EXPECT_EQ(th.b(16, 7), 3);

  // The worked applicant with no specialty and no post named.
  EligibilityInput in = lanshan::testing::workedApplicant();
  in.specialty.clear();
  in.currentPost.clear();
  EXPECT_TRUE(isEligible(in, th));
  // One year below A(7, 6) = 5, the specialty minimum.
  in.yearsInSpecialty = 4;
  EXPECT_FALSE(isEligible(in, th));

  // The second worked example, and the first with B(7, 6) = 6: the sample's
  // junior-middle-school column does not let the missing second education
  // stand in.
  EligibilityInput old = in;
  // Row 16 with education 7 asks for 5 years in the specialty and 3 in post; the 6 and 3 set here
  // meet both.
  old.checkType = 16;
  old.education1 = 7;
  old.graduationYear1 = 2000;
  old.yearsInSpecialty = 6;
  old.yearsInPost = 3;
  EXPECT_TRUE(isEligible(old, th));
  Thresholds raised = th;
  raised.setB(7, 6, 6);
  // Undoes the 4 set above, so that the refusal comes from the raised post minimum and not from
  // the specialty years.
  in.yearsInSpecialty = 8;
  EXPECT_FALSE(isEligible(in, raised));
}
#endif
