// The issuing rules of documents and certificate numbers, over a kit
// installation: the date rules, the applicant road (one number per
// department, certificates in the work table's order, refusals that write
// nothing) and the recognition road (one number per batch of graduates or
// per evaluation group).
#include <gtest/gtest.h>

#include "data/installation_busy.h"
#include "documents/applicant_issue.h"
#include "documents/certificate_counter.h"
#include "documents/document_dates.h"
#include "documents/recognised_awaiting.h"
#include "documents/recognised_issue.h"
#include "issue_fixture.h"

namespace lanshan::documents {
namespace {

using data::TableCatalogue;
using testing::Applicant;
using testing::Recognised;

// The year has to lie between 2003 and today's, and the three parts have to form a real day: 29
// February passes in 2024 and fails in 2025. Empty parts, or a blank within the year, give no date
// instead of an error.
TEST(DocumentDatesTest, EvaluationDateFromTwoThousandThreeToThisYear) {
  const text::Date today{2026, 12, 27};
  const struct {
    const char *y, *m, *d;
    bool accepted;
  } cases[] = {
      {"2026", "12", "27", true},   // today, which the dialog proposes
      {"2003", "01", "01", true},   // the first year
      {"2021", "03", "15", true},   // after the year the older rule ended with
      {"2002", "12", "31", false},  // before 2003
      {"2027", "01", "01", false},  // a later year than today's
      {"2025", "02", "29", false},  // no such day
      {"2024", "02", "29", true},
      {"2025", "13", "01", false},
      {"", "", "", false},
      {"20 5", "01", "01", false},
  };
  for (const auto& c : cases) {
    const auto date = DocumentDates::evaluation(c.y, c.m, c.d, today);
    EXPECT_EQ(date.has_value(), c.accepted) << c.y << "-" << c.m << "-" << c.d;
  }
  // The loop checks only that a date came back; this checks that it is the one typed.
  EXPECT_EQ(DocumentDates::evaluation("2026", "12", "27", today), (text::Date{2026, 12, 27}));
}

// There is no limit on the year here, and a day that does not exist gives a blank date, not a
// refusal.
TEST(DocumentDatesTest, SigningDateIsAnyRealDayElseBlank) {
  EXPECT_EQ(DocumentDates::signing("1999", "01", "05"), (text::Date{1999, 1, 5}));
  EXPECT_EQ(DocumentDates::signing("2031", "07", "01"), (text::Date{2031, 7, 1}));
  EXPECT_TRUE(DocumentDates::signing("2025", "02", "30").isBlank());
  EXPECT_TRUE(DocumentDates::signing("", "", "").isBlank());
}

// Each test gets an installation with its own tables. Inheriting the issue fixture makes add,
// field, counter and the rest available without a prefix.
class ApplicantIssueTest : public ::testing::Test, protected testing::IssueFixture {
 protected:
  // Built anew on each call, so a test's steps share only the tables and what is handed from one
  // to the next.
  ApplicantIssue issue() { return ApplicantIssue(inst.places(), state.folders, condition()); }
  // The certificate start as ZSSTART gives it.
  static constexpr const char* kStart = "A8102026X00001";
};

// Follows the whole road in its order: list the pending applicants, copy them to the work table,
// plan the numbers, mark them there, then issue. Planning only computes; the applicants' own
// records and the counters are checked after the last step.
TEST_F(ApplicantIssueTest, ThreeDepartmentsGetConsecutiveNumbersAndCertificatesInCodeOrder) {
  // Record order is not code order: the work table's order decides.
  const auto c1 = add(Applicant{"3014010002", "丙", "110101199001010031"});
  const auto a1 = add(Applicant{"1014010001", "甲", "110101199001010011", "设计院", "302"});
  const auto b1 = add(Applicant{"2024010001", "乙", "110101199001010021"});
  const auto a2 = add(Applicant{"1014010003", "丁", "110101199001010041", "设计院", "999"});
  const auto other = add(Applicant{"1014020001", "戊", "110101199001010051", "设计院", "301", "402"});

  const auto pending = issue().pending();
  ASSERT_EQ(pending.size(), 4u) << "the other committee's applicant is not listed";
  EXPECT_EQ(pending[0].recno, c1) << "listed in record order";
  EXPECT_EQ(ApplicantIssue::row(1, pending[0]), "  1    3014010002    丙");

  // Comes before markWorkTable, which needs the rows in place to write the numbers into them.
  issue().fillWorkTable(pending);
  // Departments are numbered in code order from the given start. The two applicants whose codes
  // begin with 101 share 20260005, the one with 202 gets 20260006 and the one with 301 gets
  // 20260007, although that one was added first.
  const auto plan = ApplicantIssue::plan(pending, "20260005");
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->departments.size(), 3u);
  EXPECT_EQ(plan->departments[0].fileno, "20260005");
  EXPECT_EQ(plan->departments[1].fileno, "20260006");
  EXPECT_EQ(plan->departments[2].fileno, "20260007");
  EXPECT_EQ(plan->first, "20260005");
  EXPECT_EQ(plan->last, "20260007");
  EXPECT_EQ(ApplicantIssue::announcement(*plan), "将要使用文号：20260005--20260007，请作好记录！");
  issue().markWorkTable(*plan);
  // Both applicants of the first department carry its number in the work table.
  EXPECT_EQ(open(TableCatalogue::kFileChk).count([](const table::Record& r) {
              return r.text("FILENO") == "20260005";
            }),
            2u);

  // Certificates are numbered straight on across the departments, and the X of the start gives way
  // to the digit of the title's level: A8102026X00001 becomes A8102026400001 for a 302 title.
  ASSERT_EQ(issue().issue(*plan, {"101", {2026, 12, 20}, kStart}), ApplicantIssue::Outcome::Issued);
  const struct {
    std::uint32_t recno;
    const char *fileno, *mid;
  } expected[] = {
      {a1, "20260005", "A8102026400001"},  // 302: level digit 4
      {a2, "20260005", "A8102026500002"},  // a title PROFF does not hold: 5
      {b1, "20260006", "A8102026300003"},
      {c1, "20260007", "A8102026300004"},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(field(TableCatalogue::kPerbase, e.recno, "ZC_FILENO"), e.fileno) << e.recno;
    EXPECT_EQ(field(TableCatalogue::kPerbase, e.recno, "ZC_MID"), e.mid) << e.recno;
    EXPECT_EQ(field(TableCatalogue::kPerbase, e.recno, "ZC_FID"), "101");
    EXPECT_EQ(field(TableCatalogue::kPerbase, e.recno, "ZC_FDATE"), "20261220");
  }
  // An applicant of another committee is not touched, though the code resembles those issued.
  EXPECT_EQ(field(TableCatalogue::kPerbase, other, "ZC_FILENO"), "");
  // The counter holds the next free number, one past the last used.
  EXPECT_EQ(counter(), "20260008");
  // The certificate counter holds the last serial given, not the next, and keeps the X in place of
  // a level digit.
  EXPECT_EQ(CertificateCounter(inst.places(), state.folders).last(), "A8102026X00004");
  EXPECT_TRUE(issue().pending().empty()) << "the issued applicants leave the list";
}

// A blank code sorts before any digit, so the two unnumbered applicants form the first document
// and the department gets the second. Both need a certificate of their own; writing back by code
// instead of by record would mix them up.
TEST_F(ApplicantIssueTest, UnnumberedApplicantsMakeADocumentOfTheirOwn) {
  const auto blank1 = add(Applicant{"", "甲", "110101199001010011"});
  const auto dept = add(Applicant{"1014010001", "乙", "110101199001010021"});
  const auto blank2 = add(Applicant{"", "丙", "110101199001010031"});
  const auto pending = issue().pending();
  const auto plan = ApplicantIssue::plan(pending, "20260001");
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->departments.size(), 2u);
  ASSERT_EQ(issue().issue(*plan, {"101", {2026, 12, 20}, kStart}), ApplicantIssue::Outcome::Issued);
  EXPECT_EQ(field(TableCatalogue::kPerbase, blank1, "ZC_FILENO"), "20260001");
  EXPECT_EQ(field(TableCatalogue::kPerbase, blank2, "ZC_FILENO"), "20260001");
  EXPECT_EQ(field(TableCatalogue::kPerbase, dept, "ZC_FILENO"), "20260002");
  EXPECT_NE(field(TableCatalogue::kPerbase, blank1, "ZC_MID"),
            field(TableCatalogue::kPerbase, blank2, "ZC_MID"))
      << "each blank-coded applicant is his own record";
}

// Each case changes the tables between planning and issuing. Whatever the cause, the first
// applicant, whom nobody touched, must stay without document and certificate, and both counters
// must stand as before.
TEST_F(ApplicantIssueTest, RefusalsWriteNothing) {
  using Meanwhile = std::function<void(testing::IssueFixture&, std::uint32_t)>;
  // Another operator rewrites one field of the applicant meanwhile.
  const auto rewrite = [](const char* field, const char* value) -> Meanwhile {
    // Copies the two pointers, as the inner function runs long after rewrite has returned; they
    // point to string literals, which stay valid.
    return [=](testing::IssueFixture& f, std::uint32_t recno) {
      auto t = f.open(TableCatalogue::kPerbase);
      auto r = t.read(recno);
      r.setText(field, value);
      t.write(r);
    };
  };
  const struct {
    const char* name;
    Meanwhile meanwhile;
    ApplicantIssue::Outcome outcome;
  } cases[] = {
      {"changed", rewrite("NAME", "改名"), ApplicantIssue::Outcome::Changed},
      {"given a document", rewrite("ZC_FILENO", "20250099"), ApplicantIssue::Outcome::Changed},
      {"deleted",
       [](testing::IssueFixture& f, std::uint32_t recno) {
         f.open(TableCatalogue::kPerbase).setDeleted(recno, true);
       },
       ApplicantIssue::Outcome::Changed},
      {"number carried by a recognised person",
       [](testing::IssueFixture& f, std::uint32_t) {
         // The plan gives the second department 20260002, so a recognised person who already
         // carries it makes that number a duplicate, while the planned applicants themselves are
         // unchanged.
         f.add(Recognised{"8100014", "某", "110101199001019999", "2", "2025/01/01", "x", "301", "x",
                          "20260002"});
       },
       ApplicantIssue::Outcome::Duplicate},
  };
  for (const auto& c : cases) {
    // A fresh installation for each case, so that one case's change does not reach the next.
    testing::IssueFixture f;
    const ApplicantIssue rule(f.inst.places(), f.state.folders, condition());
    f.add(Applicant{"1014010001", "甲", "110101199001010011"});
    // The second applicant is the one altered. If checking and writing went person by person, the
    // first would already be written when the change is noticed.
    const auto second = f.add(Applicant{"2014010001", "乙", "110101199001010021"});
    const auto pending = rule.pending();
    const auto plan = ApplicantIssue::plan(pending, "20260001");
    ASSERT_TRUE(plan);
    // Runs after the plan is made, which is the gap in which another operator can get in.
    c.meanwhile(f, second);
    EXPECT_EQ(rule.issue(*plan, {"101", {2026, 12, 20}, kStart}), c.outcome) << c.name;
    EXPECT_EQ(f.field(TableCatalogue::kPerbase, 1, "ZC_FILENO"), "") << c.name;
    EXPECT_EQ(f.field(TableCatalogue::kPerbase, 1, "ZC_MID"), "") << c.name;
    EXPECT_EQ(f.counter(), "20260001") << c.name;
    // No certificate was given, so the counter still has no last one to report.
    EXPECT_FALSE(CertificateCounter(f.inst.places(), f.state.folders).last()) << c.name;
  }
}

// Compares the record as raw bytes, which also covers fields that no other test names.
TEST_F(ApplicantIssueTest, WritesOnlyTheFourDocumentFields) {
  const auto recno = add(Applicant{"1014010001", "甲", "110101199001010011"});
  const std::string before = open(TableCatalogue::kPerbase).read(recno).bytes();
  const auto plan = ApplicantIssue::plan(issue().pending(), "20260001");
  ASSERT_EQ(issue().issue(*plan, {"101", {2026, 12, 20}, kStart}), ApplicantIssue::Outcome::Issued);
  auto after = open(TableCatalogue::kPerbase).read(recno);
  // The four fields that may change are emptied on both sides; whatever still differs was written
  // without need.
  for (const char* f : {"ZC_FILENO", "ZC_FID", "ZC_FDATE", "ZC_MID"}) after.setRaw(f, "");
  auto blanked = open(TableCatalogue::kPerbase).read(recno);
  // Puts the bytes saved before issuing into a record of the same layout, so that its fields can
  // be emptied by name.
  blanked.assign(before, recno);
  for (const char* f : {"ZC_FILENO", "ZC_FID", "ZC_FDATE", "ZC_MID"}) blanked.setRaw(f, "");
  EXPECT_EQ(after.bytes(), blanked.bytes());
}

// The start may lie on either side of the counter. Starting at 20260010 uses that number and
// leaves 20260050 standing; starting at 20260070 moves the counter to 20260071.
TEST_F(ApplicantIssueTest, CounterIsRaisedNeverLowered) {
  add(Applicant{"1014010001", "甲", "110101199001010011"});
  setCounter("20260050");
  auto plan = ApplicantIssue::plan(issue().pending(), "20260010");
  ASSERT_EQ(issue().issue(*plan, {"101", {2026, 12, 20}, kStart}), ApplicantIssue::Outcome::Issued);
  EXPECT_EQ(counter(), "20260050") << "a start below the counter leaves it";
  add(Applicant{"1014010002", "乙", "110101199001010021"});
  plan = ApplicantIssue::plan(issue().pending(), "20260070");
  // The certificate start moves on to 00002, as the first issue used 00001. The plan holds the new
  // applicant alone, because the first has left the pending list.
  ASSERT_EQ(issue().issue(*plan, {"101", {2026, 12, 20}, "A8102026X00002"}),
            ApplicantIssue::Outcome::Issued);
  EXPECT_EQ(counter(), "20260071") << "a start above leaves a gap";
}

// Makes the list of waiting persons and the issuing rule from the same installation, so a test can
// plan from the one and write with the other.
class RecognisedIssueTest : public ::testing::Test, protected testing::IssueFixture {
 protected:
  RecognisedAwaiting awaiting() { return RecognisedAwaiting(inst.places(), state.folders); }
  RecognisedIssue rule() { return RecognisedIssue(inst.places(), state.folders); }
  // The plan takes positions in the list, not record numbers; this chooses all of them, 0 to n -
  // 1.
  static std::vector<std::size_t> all(std::size_t n) {
    std::vector<std::size_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = i;
    return v;
  }
};

// One document number serves all five, but the certificates go by title and then by unit: 301 甲单位
// gets 00011, 301 乙单位 00012, 302 甲单位 00013, 302 乙单位 00014, and the title 999 comes last with
// 00015. That 甲 comes before 乙 follows GBK order; by Unicode value it would be the other way
// round.
TEST_F(RecognisedIssueTest, GraduatesShareOneNumberCertificatesByTitleThenUnit) {
  addDepartment("810001", "青禾设计院");
  const char* rows[][3] = {{"302", "乙单位"}, {"301", "乙单位"}, {"302", "甲单位"},
                           {"301", "甲单位"}, {"999", "甲单位"}};
  std::vector<std::uint32_t> recnos;
  int i = 0;
  for (const auto& r : rows) {
    Recognised p{"81000114", "人" + std::to_string(i), "11010119900101" + std::to_string(1000 + i), "1"};
    p.nproff = r[0];
    p.company = r[1];
    p.edate = "2025/0" + std::to_string(1 + i) + "/01";  // other groups: graduates share anyway
    recnos.push_back(add(p));
    ++i;
  }
  // The argument is the class, the digit after the six of the department in the code: 81000114 is
  // class 1 in 810001.
  EXPECT_TRUE(awaiting().graduates("1"));
  EXPECT_FALSE(awaiting().graduates("2"));
  const auto list = awaiting().list("1", "810001");
  ASSERT_EQ(list.size(), 5u);
  // The last argument asks for one number for the whole batch, whatever evaluation group the
  // persons belong to.
  const auto plan = RecognisedIssue::plan(list, all(5), "20260001", true);
  EXPECT_EQ(plan.first, "20260001");
  EXPECT_EQ(plan.last, "20260001");
  EXPECT_EQ(RecognisedIssue::usedMessage(plan), "已使用文号：20260001 ");
  ASSERT_EQ(rule().issue(plan, {2026, 12, 20}, "A8102026X00011"), RecognisedIssue::Outcome::Issued);
  // In the order the persons were added, not in that of the serials. A title without a known level
  // leaves a blank in the level's place here, where the applicant road writes a 5.
  const char* mids[] = {"A8102026400014", "A8102026300012", "A8102026400013", "A8102026300011",
                        "A8102026 00015"};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(field(TableCatalogue::kPerb, recnos[k], "ZC_FILENO"), "20260001");
    EXPECT_EQ(field(TableCatalogue::kPerb, recnos[k], "ZC_MID"), mids[k]) << k;
    EXPECT_EQ(field(TableCatalogue::kPerb, recnos[k], "ZC_FDATE"), "20261220");
  }
  // Five persons moved the document counter by a single number, while the certificate counter
  // moved by five.
  EXPECT_EQ(counter(), "20260002");
  EXPECT_EQ(CertificateCounter(inst.places(), state.folders).last(), "A8102026X00015");
}

// The number changes with each new pair of evaluation date and committee, so the list must bring a
// group's members together. The trailing blank after 评委会甲 in one record does not make a group of
// its own.
TEST_F(RecognisedIssueTest, MilitaryTransfersGetOneNumberPerEvaluationGroup) {
  addDepartment("810001", "青禾设计院");
  // Listed by EDATE then OSPECGRP: group A (2025/01/01, 评委会甲) twice, then B.
  const auto b = add(Recognised{"81000124", "乙", "110101199001011002", "2", "2025/03/01", "评委会甲"});
  const auto a1 = add(Recognised{"81000124", "甲", "110101199001011001", "2", "2025/01/01", "评委会甲"});
  const auto a2 = add(Recognised{"81000124", "丙", "110101199001011003", "2", "2025/01/01", "评委会甲 "});
  const auto list = awaiting().list("2", "810001");
  ASSERT_EQ(list.size(), 3u);
  // Added first but listed last, because its evaluation date is the latest.
  EXPECT_EQ(list[2].recno, b);
  EXPECT_EQ(RecognisedAwaiting::row(1, list[0]), "   1    810001    甲");
  // With false the groups are kept apart: the two of January share 20260007 and the one of March
  // gets 20260008.
  const auto plan = RecognisedIssue::plan(list, all(3), "20260007", false);
  ASSERT_EQ(plan.persons.size(), 3u);
  EXPECT_EQ(plan.persons[0].fileno, "20260007");
  EXPECT_EQ(plan.persons[1].fileno, "20260007") << "already numbered with its group";
  EXPECT_EQ(plan.persons[2].fileno, "20260008");
  EXPECT_EQ(RecognisedIssue::usedMessage(plan), "已使用文号：20260007--20260008");
  ASSERT_EQ(rule().issue(plan, {2026, 12, 20}, "A8102026X00001"), RecognisedIssue::Outcome::Issued);
  EXPECT_EQ(field(TableCatalogue::kPerb, a1, "ZC_FILENO"), "20260007");
  EXPECT_EQ(field(TableCatalogue::kPerb, a2, "ZC_FILENO"), "20260007");
  EXPECT_EQ(field(TableCatalogue::kPerb, b, "ZC_FILENO"), "20260008");
  EXPECT_EQ(counter(), "20260009");
}

// Only position 0 is chosen, so the other person stays out of the plan although date and committee
// are the same.
TEST_F(RecognisedIssueTest, ChosenSubsetAndChangedPerson) {
  addDepartment("810001", "青禾设计院");
  add(Recognised{"81000134", "甲", "110101199001011001", "3", "2025/01/01", "甲"});
  const auto skipped = add(Recognised{"81000134", "乙", "110101199001011002", "3", "2025/01/01", "甲"});
  const auto list = awaiting().list("3", "810001");
  const auto plan = RecognisedIssue::plan(list, {0}, "20260001", false);
  ASSERT_EQ(plan.persons.size(), 1u) << "an unchosen member of the group is not numbered";
  // Renames the chosen person after the plan was made. Issuing compares the record with what was
  // listed and refuses, leaving document number and counter alone.
  auto t = open(TableCatalogue::kPerb);
  auto r = t.read(1);
  r.setText("NAME", "改");
  t.write(r);
  EXPECT_EQ(rule().issue(plan, {2026, 12, 20}, "A8102026X00001"), RecognisedIssue::Outcome::Changed);
  EXPECT_EQ(field(TableCatalogue::kPerb, 1, "ZC_FILENO"), "");
  EXPECT_EQ(field(TableCatalogue::kPerb, skipped, "ZC_FILENO"), "");
  EXPECT_EQ(counter(), "20260001");
}

// A start needs eight digits beginning with 20 and may not lie below the stored next free number;
// equal to it is allowed. This road thus refuses a start below the counter, which the applicant
// plan accepts.
TEST(RecognisedStartTest, DialogRule) {
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {
      {"20260005", true},   // the stored next free number itself
      {"20260009", true},   // above it
      {"20260004", false},  // below the counter
      {"19990005", false},  // not in the "20" years
      {"2026005", false},   // seven digits
      {"", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecognisedIssue::acceptsStart(c.typed, "20260005"), c.accepted) << c.typed;
}

// Covers the repair of old codes and then the departments offered for each class, in that order,
// because the repaired person is the only one that puts 810002 on the list.
TEST_F(RecognisedIssueTest, ShiftedCodesRepairedAndDepartmentsFiltered) {
  addDepartment("810001", "设计院");
  addDepartment("810002", "医院");
  addDepartment("810003", "学校");
  // Written when the unit code field was three wider: class in the tenth place.
  const auto shifted = add(Recognised{"810002   2", "甲", "110101199001011001", "2"});
  add(Recognised{"81000324", "乙", "110101199001011002", "2", "2025/01/01", "x", "301", "x", "20250001"});
  add(Recognised{"81000114", "丙", "110101199001011003", "1"});
  // Returns how many codes were changed; the two that already have the right form are not counted.
  EXPECT_EQ(awaiting().repairShiftedCodes(), 1);
  EXPECT_EQ(field(TableCatalogue::kPerb, shifted, "CODE"), "81000224");
  const auto d = awaiting().departments("2");
  ASSERT_EQ(d.size(), 1u) << "810003's only person has a document already";
  EXPECT_EQ(d[0].code, "810002");
  // Class 1 is waiting in 810001 only, and nobody was added for class 3, so that list is empty.
  EXPECT_EQ(awaiting().departments("1").size(), 1u);
  EXPECT_TRUE(awaiting().departments("3").empty());
}

}  // namespace
}  // namespace lanshan::documents
