// The document and certificate counters, the evaluation dates, the check of
// numbers taken and the removal of a number: over a kit installation.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/table_catalogue.h"
#include "documents/certificate_counter.h"
#include "documents/certificate_number.h"
#include "documents/document_counter.h"
#include "documents/document_number_removal.h"
#include "documents/document_number_use.h"
#include "documents/evaluation_dates.h"
#include "support/forked.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::documents {
namespace {

using data::TableCatalogue;

// GoogleTest builds a new fixture object for each test, so each one starts from its own
// Installation. The helpers and both counters work on the same places and folders, which lets a
// test write through one side and check through the other.
class DocumentNumbers : public ::testing::Test {
 protected:
  table::Table open(const data::CatalogueTable& t) {
    return TableCatalogue::open(inst_.places(), folders_, t);
  }
  // The table must hold a row, because the result of locate is dereferenced directly. After a zap,
  // ask count() or next() instead.
  std::string fileno() {
    const auto t = open(TableCatalogue::kFileno);
    return t.read(*t.locate({})).text("FILENO");
  }
  // setRaw stores the value as given, so a case can start from seven digits or from nothing
  // without passing through the counter's own set. As with fileno, the row must already exist.
  void setFileno(const std::string& raw) {
    auto t = open(TableCatalogue::kFileno);
    auto r = t.read(*t.locate({}));
    r.setRaw("FILENO", raw);
    t.write(r);
  }
  // ZC_FID is filled only for kPerbase. The default certificate number gives ZC_MID something to
  // lose when a number is removed.
  void addPerson(const data::CatalogueTable& which, const std::string& fileno,
                 const std::string& mid = "A8102026500001") {
    auto t = open(which);
    auto r = t.blank();
    r.setText("NAME", "测试");
    r.setText("ZC_FILENO", fileno);
    r.setText("ZC_MID", mid);
    r.setDate("ZC_FDATE", text::Date{2026, 9, 15});
    if (which.file == TableCatalogue::kPerbase.file) r.setText("ZC_FID", "001");
    t.append(r);
  }
  // Cleared numbers come back as empty strings in row order, so a caller can tell which row was
  // emptied and that none was dropped.
  std::vector<std::string> numbersIn(const data::CatalogueTable& which) {
    std::vector<std::string> out;
    open(which).forEach([&](const table::Record& r) { out.push_back(r.text("ZC_FILENO")); });
    return out;
  }

  lanshan::testing::Installation inst_;
  data::FolderSettings folders_;
  // Must stay below inst_ and folders_: members are initialised in declaration order, and both
  // counters take those two in their initialisers.
  DocumentCounter documents_{inst_.places(), folders_};
  CertificateCounter certificates_{inst_.places(), folders_};
};

TEST_F(DocumentNumbers, TheKitStartsWithTheYearsFirstNumberAndEmptyTables) {
  EXPECT_EQ(documents_.next(), "20260001");
  EXPECT_EQ(open(TableCatalogue::kFileno).count(), 1u);
  for (const auto* t : {&TableCatalogue::kPrzc1, &TableCatalogue::kSetfile,
                        &TableCatalogue::kEnddate, &TableCatalogue::kZcFdate})
    EXPECT_EQ(open(*t).count(), 0u) << t->file;
  EXPECT_EQ(certificates_.last(), std::nullopt);
}

// The whole number is counted up as one integer, so 20269999 carries into the year and gives
// 20270000. A leading blank is ignored, while an empty value or one with a letter gives an empty
// string.
TEST_F(DocumentNumbers, TheNumberAfter) {
  const struct {
    const char* number;
    const char* after;
  } cases[] = {
      {"20260001", "20260002"}, {"20269999", "20270000"}, {" 20260009", "20260010"},
      {"1", "2"},               {"", ""},                 {"2026A001", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DocumentCounter::after(c.number), c.after) << c.number;
}

// The new value is the number after the last one used, unless that last one lies below the stored
// value. With 20260005 stored, a run ending at 20260007 gives 20260008, but one ending at 20260003
// leaves 20260005. On the recognition road 2026009 gives 2026010, seven digits that are padded on
// the left to eight.
TEST_F(DocumentNumbers, AdvancingNeverLowersTheCounter) {
  const struct {
    const char* stored;
    bool applicants;
    const char* last;
    const char* after;
  } cases[] = {
      // The applicant road raises it when the run reached the stored value.
      {"20260005", true, "20260007", "20260008"},
      {"20260005", true, "20260005", "20260006"},
      {"20260005", true, "20260003", "20260005"},
      {"20269999", true, "20269999", "20270000"},
      // The recognition road writes right-aligned, and never lower either.
      {"20260005", false, "20260006", "20260007"},
      {"20260005", false, "20260002", "20260005"},
      {"2026005", false, "2026009", " 2026010"},
      {"", true, "20260003", "20260004"},
  };
  // The counter is set afresh for each case, since all of them run on the same installation and
  // would otherwise start from the previous result.
  for (const auto& c : cases) {
    setFileno(c.stored);
    if (c.applicants) documents_.advanceAfterApplicants(c.last);
    else documents_.advanceAfterRecognised(c.last);
    EXPECT_EQ(fileno(), c.after) << c.stored << " after " << c.last;
  }
}

TEST_F(DocumentNumbers, TheAdministratorMaySetAnyValueButAnEmptyTableGetsNone) {
  // Set drops the surrounding blanks and, unlike the two advance methods, accepts a value below
  // the stored 20260001.
  documents_.set(" 2025001 ");
  EXPECT_EQ(documents_.next(), "2025001");
  open(TableCatalogue::kFileno).close();
  {
    // Emptying the table needs exclusive access. The inner block ends that access before set opens
    // the table again.
    auto t = TableCatalogue::open(inst_.places(), folders_, TableCatalogue::kFileno,
                                  table::Access::Exclusive);
    t.zap();
  }
  documents_.set("20260001");
  // Set changes an existing row and does not append one, so the table stays empty and next has no
  // number to give.
  EXPECT_EQ(open(TableCatalogue::kFileno).count(), 0u);
  EXPECT_EQ(documents_.next(), std::nullopt);
}

// Run i ends at 2026001i, so the last numbers are 20260010 to 20260015 and the counter must finish
// at 20260016. The serials run from 10 to 60, leaving 60 as the highest. Both results hold
// whichever run finishes last.
TEST_F(DocumentNumbers, RunsEndingTogetherLeaveTheHighestCounter) {
  constexpr int kRuns = 6;
  const auto codes = lanshan::testing::runTogether(kRuns, [&](int i) {
    DocumentCounter counter(inst_.places(), folders_);
    CertificateCounter certs(inst_.places(), folders_);
    certs.seedIfEmpty("810", "2026");
    // One digit is appended to a seven-digit stem, so kRuns may not exceed 10 without making a
    // nine-digit number.
    counter.advanceAfterApplicants("2026001" + std::to_string(i));
    certs.storeLast(CertificateNumber::counterValue("A8102026", 10 * (i + 1)));
    return 0;
  });
  EXPECT_EQ(codes, std::vector<int>(kRuns, 0));
  EXPECT_EQ(fileno(), "20260016");
  EXPECT_EQ(open(TableCatalogue::kPrzc1).count(), 1u) << "seeded once";
  EXPECT_EQ(certificates_.last(), "A8102026X00060");
}

TEST_F(DocumentNumbers, TheCertificateCounterIsSeededOnceAndNeverLowered) {
  // Only the first three digits of the code enter the value: A, 810, the year 2026, X and five
  // zeros.
  EXPECT_EQ(certificates_.seedIfEmpty("810003", "2026"), "A8102026X00000");
  // With a row present the arguments are ignored and the stored value is returned, so a later code
  // or year does not start a new series.
  EXPECT_EQ(certificates_.seedIfEmpty("999", "2031"), "A8102026X00000");
  certificates_.storeLast("A8102026X00057");
  EXPECT_EQ(certificates_.last(), "A8102026X00057");
  certificates_.storeLast("A8102026X00012");
  EXPECT_EQ(certificates_.last(), "A8102026X00057");
  EXPECT_EQ(open(TableCatalogue::kPrzc1).count(), 1u);
}

TEST_F(DocumentNumbers, CertificateNumbers) {
  EXPECT_EQ(CertificateNumber::seed("810", "2026"), "A8102026X00000");
  // The level digit takes the place of the X, and the serial is padded to five digits: A8102026,
  // 4, 00058.
  EXPECT_EQ(CertificateNumber::compose("A8102026X00057", "4", 58), "A8102026400058");
  EXPECT_EQ(CertificateNumber::compose("A8102026", "", 1), "A8102026 00001")
      << "a title the table does not hold leaves the level digit blank";
  EXPECT_EQ(CertificateNumber::serial("A8102026X00057"), 57);
  // No digits follow the X, which gives no serial at all rather than zero.
  EXPECT_EQ(CertificateNumber::serial("A8102026X"), std::nullopt);
}

TEST_F(DocumentNumbers, ANumberIsTakenWhenEitherTableCarriesIt) {
  addPerson(TableCatalogue::kPerbase, "20260003");
  addPerson(TableCatalogue::kPerb, "20260007");
  // Ranges include both ends. One number sits in each table, 20260003 and 20260007, so the cases
  // touch a range's last, middle and single number as well as the gaps on either side.
  const DocumentNumberUse use(inst_.places(), folders_);
  const struct {
    const char* first;
    const char* last;
    bool taken;
  } cases[] = {
      {"20260001", "20260002", false}, {"20260001", "20260003", true},
      {"20260004", "20260006", false}, {"20260006", "20260008", true},
      {"20260007", "20260007", true},  {"20260008", "20260012", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(use.anyTaken(DocumentNumberUse::range(c.first, c.last)), c.taken)
        << c.first << "--" << c.last;
  // The leading blank does not hide the match with the stored 20260007; 20260100 is in neither
  // table.
  EXPECT_TRUE(use.anyTaken({" 20260007", "20260100"})) << "the recognition road's grouped numbers";
  EXPECT_EQ(DocumentNumberUse::duplicateMessage("20260001", "20260003"),
            "将要使用文号：20260001--20260003，系统发现有重复文号！");
  // A range crosses the year by plain counting, so 20270000 follows 20269999.
  EXPECT_EQ(DocumentNumberUse::range("20269998", "20270000"),
            (std::vector<std::string>{"20269998", "20269999", "20270000"}));
}

// One call clears a single table: every applicant row with the number if there are some, otherwise
// the recognised rows. The return value is the count of rows cleared, hence 2 and then 1 for the
// same number.
TEST_F(DocumentNumbers, RemovingANumberTakesItFromTheApplicantsFirst) {
  addPerson(TableCatalogue::kPerbase, "20260003");
  addPerson(TableCatalogue::kPerbase, "20260003");
  addPerson(TableCatalogue::kPerbase, "20260030");
  addPerson(TableCatalogue::kPerb, "20260003");
  addPerson(TableCatalogue::kPerb, "20260004");
  setFileno("20260031");
  certificates_.seedIfEmpty("810", "2026");
  certificates_.storeLast("A8102026X00009");
  const DocumentNumberRemoval removal(inst_.places(), folders_);

  EXPECT_FALSE(removal.holders("2026000").any()) << "compared exactly, not by prefix";
  const auto both = removal.holders("20260003");
  EXPECT_EQ(both.applicants, 2);
  EXPECT_EQ(both.recognised, 1);
  EXPECT_EQ(removal.remove("20260003"), 2);
  EXPECT_EQ(numbersIn(TableCatalogue::kPerbase), (std::vector<std::string>{"", "", "20260030"}));
  EXPECT_EQ(numbersIn(TableCatalogue::kPerb), (std::vector<std::string>{"20260003", "20260004"}));
  EXPECT_EQ(removal.remove("20260003"), 1) << "then the recognised person";
  EXPECT_EQ(removal.remove("20260004"), 1);
  EXPECT_EQ(numbersIn(TableCatalogue::kPerb), (std::vector<std::string>{"", ""}));

  // The date and the issuing user stay; the counters are untouched.
  open(TableCatalogue::kPerbase).forEach([](const table::Record& r) {
    EXPECT_EQ(r.date("ZC_FDATE"), (text::Date{2026, 9, 15}));
    EXPECT_EQ(r.text("ZC_FID"), "001");
    // The certificate number goes together with the document number, so a cleared row must have
    // lost both.
    if (r.text("ZC_FILENO").empty()) {
      EXPECT_EQ(r.text("ZC_MID"), "");
    }
  });
  EXPECT_EQ(fileno(), "20260031");
  EXPECT_EQ(certificates_.last(), "A8102026X00009");
  EXPECT_EQ(DocumentNumberRemoval::missingMessage("20260099"), "文号20260099不存在！");
  EXPECT_EQ(DocumentNumberRemoval::removedMessage("20260003"), "文号20260003已被删除！");
}

// The first date stored for a committee wins, and addIfMissing returns false without changing it
// when one is already there.
TEST_F(DocumentNumbers, AnEvaluationDateIsStoredOncePerCommittee) {
  const EvaluationDates dates(inst_.places(), folders_);
  EXPECT_EQ(dates.of("401"), std::nullopt);
  EXPECT_TRUE(dates.addIfMissing("401", text::Date{2026, 6, 20}));
  EXPECT_FALSE(dates.addIfMissing("401", text::Date{2027, 6, 20}));
  EXPECT_EQ(dates.of("401"), (text::Date{2026, 6, 20}));
  EXPECT_EQ(dates.of("40"), std::nullopt) << "looked up by equality";
  // Five runs try to add the same committee at once. A code of 0 means that run stored the row, so
  // exactly one 0 may appear.
  const auto codes = lanshan::testing::runTogether(5, [&](int) {
    return EvaluationDates(inst_.places(), folders_).addIfMissing("402", text::Date{2026, 7, 1})
               ? 0 : 1;
  });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  // One row for 401 and one for 402.
  EXPECT_EQ(open(TableCatalogue::kEnddate).count(), 2u);
}

}  // namespace
}  // namespace lanshan::documents
