/*
 * Checks how sub-committees move between two lists and how initial committees are stored. A
 * committee has one FIRSTGRP.DBF row per sub-committee and one POINTER.DBF row with its counter,
 * and its code is a 4 followed by the typed digits. The store tests change both tables through
 * add, modify and remove, then read them back directly to see that they agree. Later tests hold
 * tables or the lock, race several processes and limit file sizes, to show that a change is made
 * in both tables or in neither.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "admin/initial_committee_mover.h"
#include "admin/initial_committee_store.h"
#include "data/login_state.h"
#include "data/installation_lock.h"
#include "support/forked.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::admin {
namespace {

using table::Access;
using table::Table;

// ---- the mover -------------------------------------------------------------

struct InsertCase {
  const char* what;
  // Codes in the receiving list, in the order shown, which need not be sorted.
  std::vector<const char*> receiving;
  const char* code;
  // Index from 0 of the new row; the length of the list means the end.
  std::size_t expected;
};

class MoverInsertion : public ::testing::TestWithParam<InsertCase> {};

TEST_P(MoverInsertion, PutsTheRowWhereTheRuleSays) {
  const InsertCase& c = GetParam();
  std::vector<SubCommitteeRow> rows;
  // Only the codes decide the place, so one name does for all rows.
  for (const char* code : c.receiving) rows.push_back({code, "x"});
  EXPECT_EQ(InitialCommitteeMover::insertionPoint(rows, c.code), c.expected) << c.what;
}

// The last row is looked at first: a code greater than it goes to the end, even if a greater one
// stands earlier, as 305 does with 309 and 302. Otherwise the row goes before the first greater
// code, or to the end when there is none.
INSTANTIATE_TEST_SUITE_P(
    Rule, MoverInsertion,
    ::testing::Values(InsertCase{"empty list", {}, "305", 0},
                      InsertCase{"greater than the last goes at the end", {"301", "303"}, "305", 2},
                      InsertCase{"before the first greater", {"301", "306", "309"}, "305", 1},
                      InsertCase{"unordered list: before the first greater code",
                                 {"309", "302", "306"}, "305", 0},
                      InsertCase{"unordered, last smaller: at the end", {"309", "302"}, "305", 2},
                      InsertCase{"equal to the last, none greater: at the end", {"301", "305"},
                                 "305", 2},
                      InsertCase{"codes compare as text: \"4\" is greater", {"301", "4"}, "305", 1}));

TEST(Mover, MoveTakesTheRowOutOfTheGivingList) {
  std::vector<SubCommitteeRow> candidates{{"309", "c"}, {"302", "a"}, {"306", "b"}};
  std::vector<SubCommitteeRow> chosen{{"301", "x"}, {"307", "y"}};
  // Row 2 is 306; the last chosen code, 307, is greater, so 306 goes before it. The result is the
  // row's new index, 1.
  EXPECT_EQ(InitialCommitteeMover::move(candidates, 2, chosen), 1u);
  EXPECT_EQ(candidates, (std::vector<SubCommitteeRow>{{"309", "c"}, {"302", "a"}}));
  EXPECT_EQ(chosen, (std::vector<SubCommitteeRow>{{"301", "x"}, {"306", "b"}, {"307", "y"}}));
  // Back with "<<": before the first candidate with a greater code.
  EXPECT_EQ(InitialCommitteeMover::move(chosen, 0, candidates), 0u);
  // The last candidate, 302, is greater than 301, so the search starts from the top and stops at
  // once at 309.
  EXPECT_EQ(candidates.front().code, "301");
}

// ---- the store -------------------------------------------------------------

class CommitteeStore : public ::testing::Test {
 protected:
  CommitteeStore() : store_(InitialCommitteeStore::pathsFor(inst_.places(), folders_)) {}

  std::filesystem::path code(const char* name) const {
    return inst_.path(std::string(".\\CODE\\") + name);
  }
  std::filesystem::path perbase() const { return inst_.path(".\\DBF\\PERBASE.DBF"); }

  // Writes a counter row past the store, for states that add() alone would not leave, such as a
  // counter without members. The table is closed on return, as a table left open can make the next
  // change fail.
  void pointerRow(const char* c, const char* name, int counter) {
    Table t = Table::open(code("POINTER.DBF"));
    table::Record r = t.blank();
    r.setText("CODE", c);
    r.setText("NAME", name);
    r.setNumber("POINTER", counter);
    t.append(r);
  }
  // A number is three digits, the committee code and a four-digit bag number: "1014030004" is bag
  // 4 of committee 403. SPECGRP takes the code from offset 3.
  void applicant(const char* number) {
    Table t = Table::open(perbase());
    table::Record r = t.blank();
    r.setText("CODE", number);
    r.setText("SPECGRP", std::string(number).substr(3, 3));
    t.append(r);
  }
  struct Counter {
    std::string code, name;
    int value;
    friend bool operator==(const Counter&, const Counter&) = default;
  };
  // Rows come in table order, so the tests also see where a rewritten row ended up.
  std::vector<Counter> counters() const {
    std::vector<Counter> out;
    Table::open(code("POINTER.DBF")).forEach([&](const table::Record& r) {
      out.push_back({r.text("CODE"), r.text("NAME"), static_cast<int>(r.number("POINTER"))});
    });
    return out;
  }
  // One text per row, CODE|NAME|SUBCODE, so that a whole table compares in one line.
  std::vector<std::string> firstgrpRows() const {
    std::vector<std::string> out;
    Table::open(code("FIRSTGRP.DBF")).forEach([&](const table::Record& r) {
      out.push_back(r.text("CODE") + "|" + r.text("NAME") + "|" + r.text("SUBCODE"));
    });
    return out;
  }
  static std::vector<std::string> codes(const std::vector<SubCommitteeRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.code);
    return out;
  }
  static bool has(const std::vector<std::string>& v, const char* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  // The store's paths are made from the two members before it, so it has to be declared last.
  testing::Installation inst_;
  data::FolderSettings folders_;
  InitialCommitteeStore store_;
};

TEST_F(CommitteeStore, AddOffersNeither360362363NorTakenSubCommittees) {
  auto before = codes(store_.candidatesForAdd());
  EXPECT_TRUE(has(before, "301"));
  for (const char* special : {"360", "362", "363"}) EXPECT_FALSE(has(before, special));
  // Taking 301 and 305 is what removes them from both later lists.
  ASSERT_TRUE(store_.add({"01", "城区初评会", {"301", "305"}}).done());
  auto after = codes(store_.candidatesForAdd());
  EXPECT_FALSE(has(after, "301"));
  EXPECT_FALSE(has(after, "305"));
  auto forModify = codes(store_.candidatesForModify());
  EXPECT_FALSE(has(forModify, "301"));
  // The three special sub-committees are kept from a new committee only; a modification may still
  // take them.
  for (const char* special : {"360", "362", "363"}) EXPECT_TRUE(has(forModify, special));
}

TEST_F(CommitteeStore, AddWritesMemberRowsInListOrderAndOneCounter) {
  // The name is stored without the blanks around it, and the typed 01 becomes 401.
  ASSERT_TRUE(store_.add({"01", "  城区初评会 ", {"301", "305"}}).done());
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"401|城区初评会|301", "401|城区初评会|305"}));
  EXPECT_EQ(counters(), (std::vector<Counter>{{"401", "城区初评会", 0}}));
}

struct RefusalCase {
  const char* what;
  CommitteeDraft draft;
  // The expected message: one line for each failed check, each ended by a line feed.
  const char* lines;
};

// CommitteeStore is a gtest Test already, so only the parameter interface is added.
class AddRefusals : public CommitteeStore, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(AddRefusals, CollectsEveryLineAndWritesNothing) {
  ASSERT_TRUE(store_.add({"01", "城区初评会", {"301"}}).done());
  // Must follow the add above: the first add clears the counters of four-committees and would take
  // this row with it.
  pointerRow("409", "无小类的初评会", 0);  // a committee saved without sub-committees
  const auto rowsBefore = firstgrpRows();
  const auto countersBefore = counters();
  const CommitteeOutcome outcome = store_.add(GetParam().draft);
  EXPECT_EQ(outcome.kind, CommitteeOutcome::Kind::Refused) << GetParam().what;
  EXPECT_EQ(outcome.message, GetParam().lines) << GetParam().what;
  // Compared whole, so a partly written committee would show as well.
  EXPECT_EQ(firstgrpRows(), rowsBefore);
  EXPECT_EQ(counters(), countersBefore);
}

// Drafts carry the typed code, so 01 meets the stored 401 and 09 the counter row 409. A trailing
// blank does not make a name new. The draft without sub-committees gets no complaint about that,
// only the two about code and name.
INSTANTIATE_TEST_SUITE_P(
    Lines, AddRefusals,
    ::testing::Values(
        RefusalCase{"both empty", {"", "", {"302"}}, "初评会代码空！\n初评会名称空！\n"},
        RefusalCase{"code and name taken", {"01", "城区初评会 ", {"302"}},
                    "初评会代码重复！\n初评会名称重复！\n"},
        RefusalCase{"code held only by a counter row", {"09", "新初评会", {"302"}},
                    "初评会代码重复！\n"},
        RefusalCase{"name held only by a counter row", {"08", "无小类的初评会 ", {"302"}},
                    "初评会名称重复！\n"},
        RefusalCase{"code and name held only by a counter row", {"09", "无小类的初评会", {}},
                    "初评会代码重复！\n初评会名称重复！\n"},
        RefusalCase{"anything but digits never reaches a table", {"0a", "新初评会", {"302"}},
                    "初评会代码只能是数字！\n"}));

TEST_F(CommitteeStore, OneTypedDigitMakesATwoCharacterCodeComparedExactly) {
  // The blank is dropped before the 4 is put in front, so the stored code is 45, neither 405 nor
  // "4 5".
  ASSERT_TRUE(store_.add({" 5", "五号初评会", {"301"}}).done());
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"45|五号初评会|301"}));
  EXPECT_EQ(counters(), (std::vector<Counter>{{"45", "五号初评会", 0}}));
  // "450" is another committee: a prefix would let one stand for the other.
  EXPECT_TRUE(store_.add({"50", "五十号初评会", {"302"}}).done());
  EXPECT_EQ(store_.add({"5", "又一初评会", {"303"}}).message, "初评会代码重复！\n");
  // Members are looked up by the whole code too; by prefix, 302 of committee 450 would appear
  // here.
  EXPECT_EQ(codes(store_.membersOf({"45", "五号初评会"})), std::vector<std::string>{"301"});
}

TEST_F(CommitteeStore, CounterRowsAreNotTakenWhenTheFirstAddClearsThem) {
  pointerRow("405", "旧初评会", 17);
  // Code and name both stand in the stale row, yet neither is refused: the first add disregards
  // such rows. The counter starts at 0 instead of going on from 17.
  ASSERT_TRUE(store_.add({"05", "旧初评会", {"302"}}).done());
  EXPECT_EQ(counters(), (std::vector<Counter>{{"405", "旧初评会", 0}}));
}

TEST_F(CommitteeStore, FirstAddClearsStaleCountersOfFourCommittees) {
  pointerRow("405", "旧初评会", 17);
  // Its code does not start with 4, so it is no initial committee's counter and has to survive.
  pointerRow("301", "不是初评会", 3);
  ASSERT_TRUE(store_.add({"05", "新初评会", {"302"}}).done());
  EXPECT_EQ(counters(), (std::vector<Counter>{{"301", "不是初评会", 3}, {"405", "新初评会", 0}}));
}

TEST_F(CommitteeStore, AddOfACodeWithNumberedApplicantsStartsAfterTheirHighestBagNumber) {
  applicant("1014030004");
  applicant("1014030011");
  applicant("1014300099");  // committee 430, not 403
  ASSERT_TRUE(store_.add({"03", "再设初评会", {"302"}}).done());
  // The highest of 4 and 11, not the last or the number of applicants. The 99 belongs to 430 and
  // must not count.
  EXPECT_EQ(counters(), (std::vector<Counter>{{"403", "再设初评会", 11}}));
}

TEST_F(CommitteeStore, ModifyResetsTheCounterOnlyWhenNoApplicantIsNumbered) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  ASSERT_TRUE(store_.add({"04", "丁初评会", {"304"}}).done());
  // Committee 402 has bags 7 and 3, the higher one first, so that taking the last row found would
  // give the wrong number.
  applicant("1014020007");
  applicant("1014020003");
  applicant("1024010099");  // numbered under 401
  // Sets one counter directly, as if bag numbers had been issued since the committee was saved.
  // The table is closed again before the store needs it.
  auto setCounter = [&](const char* c, int value) {
    Table p = Table::open(code("POINTER.DBF"));
    for (std::uint32_t recno : p.select()) {
      table::Record r = p.read(recno);
      if (r.text("CODE") == c) r.setNumber("POINTER", value);
      p.write(r);
    }
  };
  setCounter("401", 120);
  setCounter("402", 120);
  setCounter("404", 30);
  // Unchanged code: rows rewritten, counter kept (bag numbers up to 120 were issued).
  ASSERT_TRUE(store_.modify({"402", "乙初评会"}, {"02", "乙初评会", {"302", "303"}}).done());
  // The rewritten counter goes to the end of the table, which is why back() finds it here and
  // below. 120 is above the highest bag number, 7, and stays.
  EXPECT_EQ(counters().back(), (Counter{"402", "乙初评会", 120}));
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"401|甲初评会|301", "404|丁初评会|304",
                                                      "402|乙初评会|302", "402|乙初评会|303"}));
  // A counter below the highest bag number issued is raised to it.
  setCounter("402", 2);
  ASSERT_TRUE(store_.modify({"402", "乙初评会"}, {"02", "乙初评会", {"302"}}).done());
  // The larger of the counter, 2, and the highest bag number, 7.
  EXPECT_EQ(counters().back(), (Counter{"402", "乙初评会", 7}));
  // Nobody numbered under the committee: back to 0, whatever the counter said.
  ASSERT_TRUE(store_.modify({"404", "丁初评会"}, {"04", "丁初评会", {"304"}}).done());
  EXPECT_EQ(counters().back(), (Counter{"404", "丁初评会", 0}));
  // A new code starts after the bag numbers already issued under it.
  ASSERT_TRUE(store_.modify({"402", "乙初评会"}, {"08", "丙初评会", {"303"}}).done());
  // Nobody is numbered under 408, so it starts at 0; the 7 stays with the code 402, not with the
  // committee that had it.
  EXPECT_EQ(counters().back(), (Counter{"408", "丙初评会", 0}));
  ASSERT_TRUE(store_.modify({"404", "丁初评会"}, {"02", "丁初评会", {"304"}}).done());
  // Code 402 became free by the change before. Its applicants are still there, so the committee
  // that takes it over starts at 7.
  EXPECT_EQ(counters().back(), (Counter{"402", "丁初评会", 7}));
  // The changes to the others left 401 alone: not lowered to its highest bag number, 99, and still
  // the first row.
  EXPECT_EQ(counters().front(), (Counter{"401", "甲初评会", 120}));
}

TEST_F(CommitteeStore, ModifyDoesNotCountTheCommitteeAgainstItself) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  // Code and name are found in the tables, but only in the rows of the committee being modified.
  EXPECT_TRUE(store_.modify({"401", "甲初评会"}, {"01", "甲初评会", {"301"}}).done());
  const CommitteeOutcome taken = store_.modify({"401", "甲初评会"}, {"02", "乙初评会", {"301"}});
  EXPECT_EQ(taken.message, "初评会代码重复！\n初评会名称重复！\n");
}

TEST_F(CommitteeStore, ModifyChangesNothingWhenACounterTableCannotBeOpened) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  const auto rowsBefore = firstgrpRows();
  // A shared opening is enough to block the change. It lives to the end of the test, while the
  // checks read only FIRSTGRP.DBF.
  const Table elsewhere = Table::open(code("POINTER.DBF"), Access::Shared);
  const CommitteeOutcome outcome = store_.modify({"401", "甲初评会"}, {"01", "新名称", {"302"}});
  EXPECT_EQ(outcome.kind, CommitteeOutcome::Kind::Failed);
  EXPECT_FALSE(outcome.message.empty());
  // Nobody holds FIRSTGRP.DBF, so its rows could have been changed; they must wait until
  // POINTER.DBF is certain too.
  EXPECT_EQ(firstgrpRows(), rowsBefore);
}

TEST_F(CommitteeStore, AddChangesNothingWhenPointerIsHeldElsewhere) {
  const Table elsewhere = Table::open(code("POINTER.DBF"), Access::Shared);
  EXPECT_EQ(store_.add({"01", "甲初评会", {"301"}}).kind, CommitteeOutcome::Kind::Failed);
  // Had the member rows gone in first, the committee would stand here without a counter.
  EXPECT_TRUE(firstgrpRows().empty());
}

TEST_F(CommitteeStore, RemoveTakesTheCommitteeAndItsCounterAndTheLastEmptiesPointer) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  pointerRow("409", "无小类的初评会", 0);
  ASSERT_TRUE(store_.remove({"401", "甲初评会"}).done());
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"402|乙初评会|302"}));
  // Only the removed committee's counter goes while others have rows, so 409 remains although it
  // has no members.
  EXPECT_EQ(counters(),
            (std::vector<Counter>{{"402", "乙初评会", 0}, {"409", "无小类的初评会", 0}}));
  ASSERT_TRUE(store_.remove({"402", "乙初评会"}).done());
  EXPECT_TRUE(firstgrpRows().empty());
  // With the last member row gone, 409 is cleared as well, though nobody removed it by name.
  EXPECT_TRUE(counters().empty());
}

TEST_F(CommitteeStore, RemoveWhileTheTableIsOpenElsewhereChangesNothing) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  const Table elsewhere = Table::open(code("FIRSTGRP.DBF"), Access::Shared);
  const CommitteeOutcome outcome = store_.remove({"401", "甲初评会"});
  EXPECT_EQ(outcome.kind, CommitteeOutcome::Kind::Failed);
  EXPECT_EQ(firstgrpRows().size(), 1u);
  // Here the member table is the one held; the counter must stay, or 401 would have rows and no
  // counter.
  EXPECT_EQ(counters().size(), 1u);
}

TEST_F(CommitteeStore, ASubCommitteeOfOneCommitteeIsRefusedToAnother) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  const auto rowsBefore = firstgrpRows();
  // Two FIRSTADD windows opened before either saved both offered 301.
  const CommitteeOutcome second = store_.add({"02", "乙初评会", {"302", "301"}});
  EXPECT_EQ(second.kind, CommitteeOutcome::Kind::Refused);
  // Sub-committee 302 is free, but the draft is refused as a whole, and the message names the
  // committee that holds 301.
  EXPECT_EQ(second.message, "小类评委会301已属于初评会“甲初评会”！\n");
  EXPECT_EQ(firstgrpRows(), rowsBefore);
  // The refused attempt left no trace, so code 02 and its name are still free.
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  EXPECT_EQ(store_.modify({"402", "乙初评会"}, {"02", "乙初评会", {"302", "305"}}).message,
            "小类评委会305已属于初评会“甲初评会”！\n");
  // 301 is given up, 306 is new and 305 stays; 305 counts as taken only for other committees.
  EXPECT_TRUE(store_.modify({"401", "甲初评会"}, {"01", "甲初评会", {"305", "306"}}).done())
      << "a committee keeps its own sub-committees";
}

TEST_F(CommitteeStore, ModifyOfACommitteeThatIsGoneChangesNothing) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "305"}}).done());
  // Two FIRSTMOD windows on 401: the first renames it to 402.
  ASSERT_TRUE(store_.modify({"401", "甲初评会"}, {"02", "甲初评会", {"301", "305"}}).done());
  const auto rowsBefore = firstgrpRows();
  const auto countersBefore = counters();
  // Its existence is checked first: the name and 301 now belong to 402, yet the answer is Gone and
  // not a duplicate.
  const CommitteeOutcome stale = store_.modify({"401", "甲初评会"}, {"01", "甲初评会", {"301"}});
  EXPECT_EQ(stale.kind, CommitteeOutcome::Kind::Gone);
  EXPECT_EQ(stale.message, "该初评会已不存在（可能已被其他操作员修改或删除），本次修改未保存！");
  EXPECT_EQ(firstgrpRows(), rowsBefore);
  EXPECT_EQ(counters(), countersBefore);
}

TEST_F(CommitteeStore, RemoveOfACommitteeThatIsGoneChangesNothing) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302"}}).done());
  ASSERT_TRUE(store_.remove({"401", "甲初评会"}).done());
  const CommitteeOutcome again = store_.remove({"401", "甲初评会"});
  // A second removal is told apart from a failure, so the operator hears that nothing is left to
  // do.
  EXPECT_EQ(again.kind, CommitteeOutcome::Kind::Gone);
  EXPECT_EQ(again.message, "该初评会已不存在（可能已被其他操作员修改或删除），不必删除！");
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"402|乙初评会|302"}));
  EXPECT_EQ(counters(), (std::vector<Counter>{{"402", "乙初评会", 0}}));
  // Gone from FIRSTGRP.DBF but not from POINTER.DBF: still there to delete.
  pointerRow("409", "无小类的初评会", 0);
  EXPECT_TRUE(store_.remove({"409", "无小类的初评会"}).done());
  EXPECT_EQ(counters(), (std::vector<Counter>{{"402", "乙初评会", 0}}));
}

TEST_F(CommitteeStore, SeveralOperatorsAddingOneCodeAtOnceStoreOneCommittee) {
  // With a committee already stored, none of the racing adds is the first one, which would also
  // clear counters.
  ASSERT_TRUE(store_.add({"05", "先有的初评会", {"309"}}).done());
  constexpr int kOperators = 5;
  const std::vector<int> kinds = testing::runTogether(kOperators, [&](int i) {
    // Each process brings its own name and its own sub-committee, 301 to 305, so they can collide
    // on the code alone.
    const std::string sub = std::to_string(301 + i);
    return static_cast<int>(store_.add({"01", "初评会" + std::to_string(i), {sub}}).kind);
  });
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), int(CommitteeOutcome::Kind::Done)), 1);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), int(CommitteeOutcome::Kind::Refused)),
            kOperators - 1)
      << "the others waited and were told the code is taken, not that a table is busy";
  const auto rows = firstgrpRows();
  ASSERT_EQ(rows.size(), 2u);
  const auto counterRows = counters();
  ASSERT_EQ(counterRows.size(), 2u);
  EXPECT_EQ(counterRows[1].code, "401");
  // Which process wins is open, so the name is taken from the counter row. The member row must
  // begin with 401, the bar and that same name: both tables come from one winner.
  EXPECT_EQ(rows[1].substr(0, 4 + counterRows[1].name.size()), "401|" + counterRows[1].name);
}

TEST_F(CommitteeStore, AChangeThatCannotHaveTheLockSaysWhatIsBusyAndWritesNothing) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  // A short wait, so that the three refused changes do not hold up the test.
  store_.setLockTimeout(std::chrono::milliseconds(30));
  // The text given with the lock says what its holder is doing; the waiting side quotes it in its
  // message.
  const data::InstallationLock held(data::InstallationLock::fileFor(inst_.places(), folders_),
                                    "保存申报人员数据");
  const std::vector<std::pair<CommitteeOutcome, const char*>> outcomes = {
      {store_.add({"02", "乙初评会", {"302"}}), "增加初评会"},
      {store_.modify({"401", "甲初评会"}, {"01", "丙初评会", {"301"}}), "修改初评会"},
      {store_.remove({"401", "甲初评会"}), "删除初评会"}};
  for (const auto& [outcome, doing] : outcomes) {
    EXPECT_EQ(outcome.kind, CommitteeOutcome::Kind::Failed);
    // Names both sides: what the holder is doing, and which of the three changes could not be
    // made.
    EXPECT_EQ(outcome.message, std::string("系统正忙（其他操作员正在保存申报人员数据），本次") +
                                   doing + "未能进行，请稍后再试！");
  }
  EXPECT_EQ(firstgrpRows(), (std::vector<std::string>{"401|甲初评会|301"}));
  EXPECT_EQ(counters(), (std::vector<Counter>{{"401", "甲初评会", 0}}));
}

// A failure while the second table is written: the process may write no
// file beyond 2 KB, and POINTER.DBF is larger.
class CommitteeTablesTogether : public CommitteeStore {
 protected:
  // The rows push POINTER.DBF past the limit while FIRSTGRP.DBF stays well below it, so the
  // failure can only strike the counters. Codes run from 910 to 999 and then repeat from 910; none
  // starts with 4.
  CommitteeTablesTogether() {
    EXPECT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
    for (int i = 0; i < 100; ++i)
      pointerRow(("9" + std::to_string(10 + i % 90)).c_str(), ("计数" + std::to_string(i)).c_str(), i);
    // Without these sizes the tests below would no longer reach the failure they are about.
    EXPECT_GT(std::filesystem::file_size(code("POINTER.DBF")), 2048u);
    EXPECT_LT(std::filesystem::file_size(code("FIRSTGRP.DBF")), 1024u);
  }
  // Runs the change in a process of its own, because the lowered limit would otherwise hold for
  // the rest of the tests. The outcome's kind comes back as a number.
  CommitteeOutcome::Kind withinTwoKilobytes(const std::function<CommitteeOutcome()>& change) {
    return static_cast<CommitteeOutcome::Kind>(testing::runTogether(1, [&](int) {
                                                 ::signal(SIGXFSZ, SIG_IGN);
                                                 // Soft and hard limit alike. With SIGXFSZ ignored, a
                                                 // write beyond them returns an error that the store
                                                 // can handle; by default the signal would end the
                                                 // process.
                                                 const rlimit limit{2048, 2048};
                                                 ::setrlimit(RLIMIT_FSIZE, &limit);
                                                 return static_cast<int>(change().kind);
                                               })
                                                 .at(0));
  }
  // Sorted, since a directory is listed in no fixed order and two listings are compared.
  std::vector<std::string> codeFolder() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(code("POINTER.DBF").parent_path()))
      names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(CommitteeTablesTogether, AFailedAddLeavesBothTablesAsTheyWere) {
  const auto rowsBefore = firstgrpRows();
  const auto countersBefore = counters();
  // Taken before the attempt, so that a temporary or backup file left behind shows up as a
  // difference.
  const auto filesBefore = codeFolder();
  EXPECT_EQ(withinTwoKilobytes([&] { return store_.add({"02", "乙初评会", {"302"}}); }),
            CommitteeOutcome::Kind::Failed);
  EXPECT_EQ(firstgrpRows(), rowsBefore);
  EXPECT_EQ(counters(), countersBefore);
  EXPECT_EQ(codeFolder(), filesBefore) << "nothing left beside the tables";
}

TEST_F(CommitteeTablesTogether, AFailedModifyLeavesBothTablesAsTheyWere) {
  const auto rowsBefore = firstgrpRows();
  const auto countersBefore = counters();
  EXPECT_EQ(withinTwoKilobytes([&] {
              // Changes code, name and members at once, so a half-made change would show in either
              // table.
              return store_.modify({"401", "甲初评会"}, {"03", "丙初评会", {"301", "302"}});
            }),
            CommitteeOutcome::Kind::Failed);
  EXPECT_EQ(firstgrpRows(), rowsBefore);
  EXPECT_EQ(counters(), countersBefore);
}

TEST_F(CommitteeStore, ListHasOneEntryPerRunAndSkipsCommitteesWithoutRows) {
  ASSERT_TRUE(store_.add({"02", "乙初评会", {"302", "303"}}).done());
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301"}}).done());
  ASSERT_TRUE(store_.add({"03", "无小类", {}}).done());
  // Neighbouring rows of one committee make one entry, in table order, so 402 comes before 401.
  // 403 was stored with a counter only and is not listed.
  EXPECT_EQ(store_.committees(), (std::vector<InitialCommittee>{{"402", "乙初评会"},
                                                                {"401", "甲初评会"}}));
  // The file is empty, so its mere presence beside the table switches the list to the order of the
  // codes.
  std::ofstream(code("FIRSTGRP.DBF").parent_path() / "FIRSTGRP.CDX") << "";
  EXPECT_EQ(store_.committees(), (std::vector<InitialCommittee>{{"401", "甲初评会"},
                                                                {"402", "乙初评会"}}));
}

TEST_F(CommitteeStore, MembersAreNamedFromSpecgrpByExactCode) {
  ASSERT_TRUE(store_.add({"01", "甲初评会", {"301", "399"}}).done());
  const auto members = store_.membersOf({"401", "甲初评会"});
  // 399 has no entry to take a name from; it stays in the list with an empty name instead of being
  // dropped.
  EXPECT_EQ(members, (std::vector<SubCommitteeRow>{{"301", "工程技术初级评委会"}, {"399", ""}}));
}

}  // namespace
}  // namespace lanshan::admin
