/*
 * Checks the PERB table, the store that writes to it and the limits on its fields. The table tests
 * each get a fresh installation, and rows go in through add, which opens the table for one append
 * and lets it go, so that a later writer finds no handle in its way. Order and duplicate tests
 * read the table directly. Store tests pass RecognitionStore::write a function that fills the
 * record, then compare the kind of result with what the table holds afterwards.
 */
#include "data/perb.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/code_lists.h"
#include "data/login_state.h"
#include "data/recognition_fields.h"
#include "data/recognition_store.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

using lanshan::testing::Installation;

class PerbTable : public ::testing::Test {
 protected:
  // Each call opens the table anew and holds it as long as the returned value lives. Used as a
  // temporary it is let go at the end of the statement, which the exclusive open before a pack
  // depends on.
  table::Table perb(table::Access access = table::Access::Shared) {
    return TableCatalogue::open(inst.places(), folders, TableCatalogue::kPerb, access);
  }
  // Returns the number of the new record, counted from 1 in a fresh table. The defaults let a test
  // name only the fields it is about.
  std::uint32_t add(const std::string& name, const std::string& id,
                    const std::string& company = "一中", const std::string& cls = "1",
                    const std::string& level = "4") {
    auto t = perb();
    auto r = t.blank();
    r.setText("NAME", name);
    r.setText("ID", id);
    r.setText("COMPANY", company);
    r.setText("CLASS", cls);
    r.setText("LEVEL", level);
    return t.append(r);
  }
  Installation inst;
  FolderSettings folders;
};

// The kit's table carries its memo file, and what the program makes anew
// has the kit's structure.
TEST_F(PerbTable, CarriesItsMemoFile) {
  const auto path = TableCatalogue::path(inst.places(), folders, TableCatalogue::kPerb);
  auto fpt = path;
  // The memo file lies beside the table under the same name, with its extension in capitals, which
  // matters where file names are case-sensitive.
  fpt.replace_extension(".FPT");
  EXPECT_TRUE(std::filesystem::exists(fpt));
  EXPECT_EQ(perb().format(), table::Format::FoxPro2);
  EXPECT_EQ(perb().fields().back().type, table::FieldType::Memo);
}

TEST_F(PerbTable, FiveOrdersEachByItsFieldTiesInRecordOrder) {
  add("王五", "390102199001011234", "乙厂", "3", "4");
  add("李四", "390102199001011235", "甲厂", "1", "3");
  add("王五", "390102199001011233", "甲厂", "2", "5");
  add("张三", "390102199001011230", "丙厂", "1", "3");
  // Record 4 must be missing from all five lists below, since a deleted record has no place in an
  // order.
  perb().setDeleted(4, true);
  const auto t = perb();
  // The expected values are record numbers. Under PBCLASS, records 1, 2 and 3 hold classes 3, 1
  // and 2, which gives 2, 3, 1. Under PBNAME, 王五 is both record 1 and record 3, so they stay in
  // that sequence.
  struct Case {
    const char* order;
    std::vector<std::uint32_t> expected;
  };
  // GBK bytes: 李 (C0EE) < 王 (CDF5); 丙 (B1FB) < 甲 (BCD7) < 乙 (D2D2).
  const std::vector<Case> cases = {{"PBNAME", {2, 1, 3}},
                                   {"PBID", {3, 1, 2}},
                                   {"PBCMPY", {2, 3, 1}},
                                   {"PBCLASS", {2, 3, 1}},
                                   {"PBLEVEL", {2, 1, 3}}};
  // The loop indexes the program's orders by the position of the case, so a difference in size has
  // to end the test here.
  ASSERT_EQ(Perb::orders().size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].order);
    EXPECT_STREQ(Perb::orders()[i].name, cases[i].order);
    const auto order = Perb::order(cases[i].order);
    ASSERT_TRUE(order);
    EXPECT_EQ(Perb::ordered(t, *order), cases[i].expected);
  }
  EXPECT_FALSE(Perb::order("INDEXSTR"));
}

TEST(PerbIds, FifteenFormIsCharacters1To6Then9To17) {
  // 390102 is kept, the century 19 in places 7 and 8 is dropped, 900101123 follows, and the last
  // character, 4, falls away.
  EXPECT_EQ(Perb::fifteenForm("390102199001011234"), "390102900101123");
  // Blanks are trimmed before the places are counted, and a final X is dropped like a digit.
  EXPECT_EQ(Perb::fifteenForm(" 39010219900101123X "), "390102900101123");
  // A number that already has 15 characters has no shorter form, and the answer is empty, as it is
  // for empty input.
  EXPECT_EQ(Perb::fifteenForm("390102900101123"), "");
  EXPECT_EQ(Perb::fifteenForm(""), "");
}

TEST_F(PerbTable, DuplicateIds) {
  add("甲", "390102199001011234");  // 1
  add("乙", "390103800101123");     // 2: an old number
  add("丙", "390105198501011111");  // 3, deleted below
  perb().setDeleted(3, true);
  const auto t = perb();
  struct Case {
    const char* what;
    std::string typed;
    // The record being modified, whose own number must not count against it; empty for a new
    // entry.
    std::optional<std::uint32_t> except;
    bool taken;
  };
  // The match with old numbers runs one way. Typed 390103198001011234 shortens to 390103800101123,
  // which record 2 holds, so it is taken. Typed 390102900101123 is the short form of record 1, but
  // stored numbers are not shortened, so it is free.
  const std::vector<Case> cases = {
      {"same 18 characters", "390102199001011234", {}, true},
      {"blanks around", " 390102199001011234 ", {}, true},
      {"its 15-character form is stored", "390103198001011234", {}, true},
      {"the same 15 characters", "390103800101123", {}, true},
      {"a stored 18 does not make a 15 a duplicate", "390102900101123", {}, false},
      {"a prefix is no duplicate", "39010219900101123", {}, false},
      {"the record itself does not count", "390102199001011234", 1, false},
      {"another record counts", "390103198001011234", 1, true},
      {"a deleted record does not count", "390105198501011111", {}, false},
      {"empty", "", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Perb::idTaken(t, c.typed, c.except), c.taken) << c.what;
}

// The series: every first character that decides a level, the secondary
// vocational series with 432 in its range, and ranges that reach the
// specialties taking a typed detail.
TEST_F(PerbTable, SampleSeriesHoldEveryCodeWithAMeaning) {
  const auto dggrp = TableCatalogue::open(inst.places(), folders, TableCatalogue::kDggrp);
  std::string firsts;
  bool vocational = false, reaches411 = false, reaches716 = false;
  dggrp.forEach([&](const table::Record& r) {
    const std::string code = text::trim(r.text("CODE"));
    // A failed ASSERT leaves only this callback, for this record; it also keeps the character
    // accesses below within the code.
    ASSERT_EQ(code.size(), 3u);
    if (firsts.find(code[0]) == std::string::npos) firsts += code[0];
    const long from = CodeLists::wholeNumber(r.text("STARTSPEC"));
    const long to = CodeLists::wholeNumber(r.text("ENDSPEC"));
    // Characters 2 and 3 of the code tell the series apart: 22 must cover 432 here, while 411 is
    // looked for only in the other series. Both ends of a range belong to it.
    if (code.substr(1, 2) == "22" && from <= 432 && 432 <= to) vocational = true;
    if (code.substr(1, 2) != "22" && from <= 411 && 411 <= to) reaches411 = true;
    if (from <= 716 && 716 <= to) reaches716 = true;
  });
  for (char c : std::string("01235")) EXPECT_NE(firsts.find(c), std::string::npos) << c;
  EXPECT_TRUE(vocational);
  EXPECT_TRUE(reaches411);
  EXPECT_TRUE(reaches716);
}

TEST_F(PerbTable, SampleClassesAndLevels) {
  // Collects code and name pairs in the sequence forEach yields them, which the checks by index
  // below depend on.
  const auto rows = [&](const CatalogueTable& t) {
    std::vector<std::pair<std::string, std::string>> out;
    TableCatalogue::open(inst.places(), folders, t).forEach([&](const table::Record& r) {
      out.emplace_back(text::trim(r.text("CODE")), text::trim(r.text("NAME")));
    });
    return out;
  };
  const auto classes = rows(TableCatalogue::kDgclass);
  ASSERT_EQ(classes.size(), 4u);
  EXPECT_EQ(classes[0], (std::pair<std::string, std::string>{"1", "毕业生考核认定"}));
  const auto levels = rows(TableCatalogue::kDglevel);
  ASSERT_EQ(levels.size(), 5u);
  // Row i must hold code i + 1, so the row at index 3 is level 4.
  for (std::size_t i = 0; i < levels.size(); ++i)
    EXPECT_EQ(levels[i].first, std::to_string(i + 1));
  EXPECT_EQ(levels[3].second, "初级");
}

class RecognitionStoreTest : public PerbTable {
 protected:
  RecognitionStore store{inst.places(), folders};
  // The strings are captured by value because the function is called later, inside write, when the
  // arguments given here may be gone.
  static RecognitionStore::Compose named(const std::string& name, const std::string& id) {
    return [name, id](table::Record& r) {
      r.setText("NAME", name);
      r.setText("ID", id);
      r.setText("COMPANY", "西郊区第一中学");
      r.setText("OWNER", "10");
    };
  }
};

TEST_F(RecognitionStoreTest, AppendsAndFindsTheLastUnit) {
  // An empty table has no last unit, and the answer is an empty optional rather than a blank one.
  EXPECT_FALSE(store.lastUnit());
  const auto w = store.write("390102199001011234", named("周岚", "390102199001011234"));
  ASSERT_EQ(w.kind, RecognitionWrite::Kind::Saved);
  EXPECT_EQ(w.recno, 1u);
  const auto unit = store.lastUnit();
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->company, "西郊区第一中学");
  EXPECT_EQ(unit->ownercode, "10");
  // The saved record is found through each of the five orders.
  const auto t = perb();
  for (const auto& o : Perb::orders()) EXPECT_EQ(Perb::ordered(t, o), std::vector<std::uint32_t>{1});
}

// The rival record goes in behind the store's back, so only a check against the table during the
// write can find it. The count shows that nothing was appended.
TEST_F(RecognitionStoreTest, RefusesADuplicateFoundAtTheWrite) {
  add("甲", "390102198001011234");
  const auto w = store.write("390102198001011234", named("周岚", "390102198001011234"));
  EXPECT_EQ(w.kind, RecognitionWrite::Kind::Duplicate);
  EXPECT_EQ(perb().count(), 1u);
}

// Another operator's pack moves a person onto the number the form loaded:
// the modification writes nothing.
TEST_F(RecognitionStoreTest, ModificationAfterAnotherOperatorsPackIsRefused) {
  add("甲", "390102198001011111");
  add("乙", "390102198001012222");
  perb().setDeleted(1, true);
  // Packing drops deleted record 1 and moves 乙 from 2 to 1. The write below names record 1 but
  // expects the number ending in 1111, finds the one ending in 2222, and must leave 乙 alone.
  perb(table::Access::Exclusive).pack();
  const auto w = store.write("390102198001011111", named("甲改", "390102198001011111"), 1,
                             "390102198001011111");
  EXPECT_EQ(w.kind, RecognitionWrite::Kind::Stale);
  EXPECT_EQ(w.failure, RecognitionStore::kStale);
  EXPECT_EQ(text::trim(perb().read(1).text("NAME")), "乙");
  // Record 2 no longer exists. The expected number now stands in record 1, yet the store does not
  // follow it there.
  const auto beyond = store.write("390102198001012222", named("乙", "390102198001012222"), 2,
                                  "390102198001012222");
  EXPECT_EQ(beyond.kind, RecognitionWrite::Kind::Stale);
}

TEST_F(RecognitionStoreTest, ModificationKeepsWhatItDoesNotCompose) {
  const auto n = add("甲", "390102198001011111");
  {
    // The block lets go of the table before the store writes; a handle still open would make the
    // write fail as busy.
    auto t = perb();
    auto r = t.read(n);
    r.setText("ZC_FILENO", "20260001");
    t.write(r);
  }
  const auto w = store.write("390102198001011111", named("甲乙", "390102198001011111"), n,
                             "390102198001011111");
  ASSERT_EQ(w.kind, RecognitionWrite::Kind::Saved);
  const auto r = perb().read(n);
  EXPECT_EQ(text::trim(r.text("NAME")), "甲乙");
  EXPECT_EQ(text::trim(r.text("ZC_FILENO")), "20260001");
}

TEST_F(RecognitionStoreTest, TableHeldByAnotherOperatorWritesNothing) {
  // The other handle stays open through the whole call, so the write can only run out its wait; a
  // short one keeps the test quick.
  store.setWait(std::chrono::milliseconds(100));
  const auto held = perb();
  const auto w = store.write("390102199001011234", named("周岚", "390102199001011234"));
  EXPECT_EQ(w.kind, RecognitionWrite::Kind::Failed);
  EXPECT_EQ(w.failure, RecognitionStore::kBusy);
  EXPECT_EQ(held.count(), 0u);
}

TEST_F(RecognitionStoreTest, UnitPartIsTheFirstSixCharactersPadded) {
  {
    // This block too closes its table before the store reads it. The three characters of 810 are
    // then filled up with three blanks to make six.
    auto company = TableCatalogue::open(inst.places(), folders, TableCatalogue::kCompany);
    auto r = company.blank();
    r.setText("DEPART", "810");
    company.append(r);
  }
  EXPECT_EQ(store.unitPart(), "810   ");
}

}  // namespace
}  // namespace lanshan::data

namespace lanshan::data {
namespace {

// The constraints name fields of PERB.DBF and say what the entry and the
// receipt refuse alike.
TEST(RecognitionFieldsTest, ConstraintsOfTheFields) {
  for (const auto& c : RecognitionFields::all()) EXPECT_GT(RecognitionFields::width(c.name), 0u);
  struct Case {
    const char* field;
    const char* value;
    FieldFault fault;
  };
  // Width counts GBK bytes: 欧阳明月 takes 8 and passes, 欧阳明月华 takes 10 and does not. An ID of 17
  // characters is refused and one of 18 passes. A leading blank in a number is accepted, and some
  // fields may stay empty.
  const std::vector<Case> cases = {
      {"NAME", "", FieldFault::Missing},
      {"NAME", "欧阳明月", FieldFault::None},
      {"NAME", "欧阳明月华", FieldFault::TooWide},
      {"ID", "39010219800311101", FieldFault::IdLength},
      {"ID", "390102198003111015", FieldFault::None},
      {"DAGE", "1a", FieldFault::NotDigits},
      {"DAGE", " 8", FieldFault::None},
      {"OSPECGRP", "", FieldFault::None},
      {"EDUC2", "", FieldFault::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RecognitionFields::fault(c.field, c.value), c.fault) << c.field << " " << c.value;
  // Asking for a field that has no constraint is a programming error and throws, rather than
  // passing as unconstrained.
  EXPECT_THROW(RecognitionFields::of("POSITION"), std::logic_error);
}

}  // namespace
}  // namespace lanshan::data
