// The result condition over PERBASE.DBF, and the two orders the results
// step and print in.
#include "evaluation/result_condition.h"

#include "evaluation/evaluation_fixture.h"
#include "evaluation/result_store.h"

namespace lanshan::evaluation {
namespace {

// Runs ResultCondition against applicants written to a PERBASE table and compares the record
// numbers that come back. Record numbers count from 1 in the order the applicants are added, so
// the expected lists can be read off the test bodies. The last two tests look at order instead of
// selection, one through ResultStore and one through the table itself.
class ResultConditionTest : public testing::EvaluationTest {
 protected:
  std::vector<std::uint32_t> matching(const ResultCondition& c) {
    const auto t = table::Table::open(perbase());
    return t.select(c.over(t));
  }
};

TEST_F(ResultConditionTest, EqualityIsExactNotByPrefix) {
  const auto a = applicant({{"SPECGRP", "301"}});
  applicant({{"SPECGRP", "30"}});
  applicant({{"SPECGRP", "3"}});
  ResultCondition c;
  c.equals("SPECGRP", "30");
  // Only record 2 may match: 301 merely begins with 30, and 3 is shorter than it.
  EXPECT_EQ(matching(c), (std::vector<std::uint32_t>{2}));
  ResultCondition d;
  d.equals("SPECGRP", "301");
  EXPECT_EQ(matching(d).front(), a);
}

TEST_F(ResultConditionTest, BlankAndNotBlank) {
  applicant({{"CODE", ""}});
  applicant({{"CODE", "8103010001"}});
  // Two spaces count as blank just as an empty CODE does, so this record belongs with record 1.
  applicant({{"CODE", "  "}});
  ResultCondition numbered;
  numbered.notBlank("CODE");
  EXPECT_EQ(matching(numbered), (std::vector<std::uint32_t>{2}));
  ResultCondition unnumbered;
  unnumbered.blank("CODE");
  EXPECT_EQ(matching(unnumbered), (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(ResultConditionTest, AConjunction) {
  applicant({{"LEVEL", "03"}, {"SPECGRP", "301"}, {"NOEDUC", "01"}});
  applicant({{"LEVEL", "03"}, {"SPECGRP", "301"}, {"NOEDUC", "00"}});
  applicant({{"LEVEL", "02"}, {"SPECGRP", "301"}, {"NOEDUC", "01"}});
  ResultCondition c;
  c.equals("LEVEL", "03");
  c.equals("SPECGRP", "301");
  c.equals("NOEDUC", "01");
  EXPECT_EQ(matching(c), (std::vector<std::uint32_t>{1}));
}

TEST_F(ResultConditionTest, AValueIsNeverReadAsACondition) {
  applicant({{"NAME", ".T."}});
  applicant({{"NAME", "张三"}});
  ResultCondition c;
  // The value is compared as plain text. Read as an expression it would be true for both records.
  c.equals("NAME", ".T. OR .T.");
  EXPECT_TRUE(matching(c).empty());
}

TEST_F(ResultConditionTest, AMissingFieldIsATableError) {
  ResultCondition c;
  // Naming an unknown field is accepted here; the error comes when over meets the table.
  c.blank("NOSUCHFIELD");
  const auto t = table::Table::open(perbase());
  EXPECT_THROW(c.over(t), table::TableError);
}

TEST_F(ResultConditionTest, DbmdstrOrdersByLevelThenSpecialtyThenRecord) {
  applicant({{"LEVEL", "03"}, {"DSPEC", "201"}});  // 1
  applicant({{"LEVEL", "02"}, {"DSPEC", "301"}});  // 2
  applicant({{"LEVEL", "03"}, {"DSPEC", "103"}});  // 3
  applicant({{"LEVEL", "02"}, {"DSPEC", "301"}});  // 4
  applicant({{"LEVEL", "03"}, {"DSPEC", "103"}});  // 5
  const ResultStore store(inst.places(), state.folders);
  // Level 02 leads with records 2 and 4, tied on 301 and so in record order. Level 03 follows with
  // 3 and 5 at 103, then 1 at 201.
  EXPECT_EQ(store.select({}, ApplicantOrder::Dbmdstr), (std::vector<std::uint32_t>{2, 4, 3, 5, 1}));
  EXPECT_EQ(store.select({}, ApplicantOrder::Record), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
}

TEST_F(ResultConditionTest, CodestrOrdersByBagNumberThenRecord) {
  applicant({{"CODE", "8104010003"}});
  applicant({{"CODE", "0013010001"}});
  applicant({{"CODE", "8103010003"}});
  applicant({{"CODE", ""}});
  const auto t = table::Table::open(perbase());
  // Only the last four digits count: the blank code, then 0001, then 0003 twice. Records 1 and 3
  // tie although their full codes differ, so the record number puts 1 first.
  EXPECT_EQ(t.order(data::Perbase::codeStr()), (std::vector<std::uint32_t>{4, 2, 1, 3}));
}

}  // namespace
}  // namespace lanshan::evaluation
