/*
 * Holds the table definitions in the program against the text sources in the install folder, and
 * checks the field sets, widths, sort orders and ID look-up of PERBASE. The definition tests walk
 * the catalogue and the source tree in both directions, so a table changed or added on one side
 * only is noticed. The order tests build a small table in a temporary folder and compare the
 * record numbers that each sort expression yields.
 */
#include "data/perbase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "data/initial_committee_tables.h"
#include "data/table_catalogue.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

using table::FieldType;
using table::Structure;

// The FIELD lines of a kit source, as the kit reads them.
Structure kitStructure(const std::string& relative) {
  std::ifstream in(std::string(LANSHAN_SOURCE_DIR) + "/install/tables/" + relative);
  // A function that returns a value cannot use ASSERT. A source that will not open gives an empty
  // structure, which then fails the comparison of sizes.
  EXPECT_TRUE(in) << relative;
  Structure fields;
  std::string line;
  while (std::getline(in, line)) {
    // Field definitions end where the rows begin, so row text that happens to start with FIELD is
    // not read as one.
    if (line == "ROWS") break;
    std::istringstream words(line);
    std::string keyword, name, type;
    int width = 0, decimals = 0;
    if (!(words >> keyword) || keyword != "FIELD") continue;
    words >> name >> type >> width;
    // The decimals column may be left out; the extraction then fails and the value is 0. The next
    // line starts with a new stream, so the failure does not carry over.
    words >> decimals;
    // The type is the first letter of its word. A FIELD line without a type makes at throw instead
    // of yielding a made-up field.
    fields.push_back({name, static_cast<FieldType>(type.at(0)), width, decimals});
  }
  return fields;
}

void expectSameStructure(const Structure& kit, const Structure& code) {
  // Ends only this helper, before an index could run past the shorter list; the caller goes on to
  // its next table.
  ASSERT_EQ(kit.size(), code.size());
  for (std::size_t i = 0; i < kit.size(); ++i) {
    EXPECT_EQ(kit[i].name, code[i].name) << "field " << i;
    EXPECT_EQ(kit[i].type, code[i].type) << kit[i].name;
    EXPECT_EQ(kit[i].length, code[i].length) << kit[i].name;
    EXPECT_EQ(kit[i].decimals, code[i].decimals) << kit[i].name;
  }
}

// Every table the program defines agrees with the kit source that makes it.
TEST(TableDefinitions, KitSourcesAndProgramAgree) {
  int defined = 0;
  for (const auto& t : TableCatalogue::all()) {
    // Entries without a structure function have no definition in the program to compare.
    if (!t.structure) continue;
    SCOPED_TRACE(TableCatalogue::kitSource(t));
    expectSameStructure(kitStructure(TableCatalogue::kitSource(t)), t.structure());
    ++defined;
  }
  // A floor on the count, so that the test cannot pass by skipping everything.
  EXPECT_GE(defined, 13);
}

// Every table the kit makes is in the catalogue, under its own folder.
TEST(TableDefinitions, EveryKitSourceIsCatalogued) {
  std::set<std::string> catalogued;
  for (const auto& t : TableCatalogue::all()) catalogued.insert(TableCatalogue::kitSource(t));
  const std::filesystem::path kit = std::string(LANSHAN_SOURCE_DIR) + "/install/tables";
  int sources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kit)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    // The path is taken relative to the kit folder and written with forward slashes on every
    // platform, to match the form kitSource gives.
    const std::string relative = std::filesystem::relative(entry.path(), kit).generic_string();
    EXPECT_TRUE(catalogued.count(relative)) << relative;
    ++sources;
  }
  // Guards against an empty or half-read folder passing for a complete one.
  EXPECT_GE(sources, 30);
}

// File names are named once: no two entries share a folder and a name.
TEST(TableDefinitions, CatalogueNamesEachFileOnce) {
  std::set<std::string> seen;
  for (const auto& t : TableCatalogue::all())
    EXPECT_TRUE(seen.insert(TableCatalogue::kitSource(t)).second) << t.file;
}

TEST(PerbaseStructure, EntrySetHasItsThirtyFiveFieldsInUpwardOrder) {
  const auto& set = Perbase::entryFields();
  ASSERT_EQ(set.size(), 35u);
  EXPECT_EQ(set.front(), "NAME");
  EXPECT_EQ(set[1], "ID");
  EXPECT_EQ(set[9], "FENLIU");
  EXPECT_EQ(set[19], "DSPEC1");
  EXPECT_EQ(set.back(), "POSITION");
  // A set drops repeats, so a size of 35 shows that the names are all different.
  EXPECT_EQ(std::set<std::string>(set.begin(), set.end()).size(), 35u);
  for (const auto& f : set) EXPECT_GT(Perbase::width(f), 0) << f;
}

TEST(PerbaseStructure, FilingSetHasFortyEightFieldsWithoutFenliu) {
  const std::vector<std::string> expected = {
      "CODE",     "NAME",      "ID",       "SEX",      "BIRTHDATE", "COMPANY",  "OWNER",
      "LEVEL",    "SPECGRP",   "CLASS",    "GRADDATE1", "COLLEGE1", "SSPEC1",   "EDUC1",
      "GRADDATE2", "COLLEGE2", "SSPEC2",   "EDUC2",    "DSPEC",     "DSPEC1",   "DAGE",
      "OPROFF1",  "TOTAL1",    "OPROFF2",  "TOTAL2",   "NPROFF",    "NPROFF1",  "EXCELLENT",
      "GOOD",     "PASS",      "ENGLISH",  "COMPUTER", "NOEDUC",    "REEDUC",   "POSITION",
      "PGRESULT", "DBRESULT",  "PWNO",     "PASSNO",   "FAILNO",    "NONENO",   "TPRESULT",
      "ZC_FILENO", "RCVDATE",  "RCVTIME",  "PRINTID",  "ZC_FDATE",  "ZC_MID"};
  // Comparing whole vectors fixes the sequence of the fields as well as their names.
  EXPECT_EQ(Perbase::filingFields(), expected);
  for (const auto& f : expected) EXPECT_GT(Perbase::width(f), 0) << f;
}

// A width of 8 holds four Chinese characters in GBK. Names are found in either case, and an
// unknown name gives 0, which is why the tests above ask for more than 0.
TEST(PerbaseStructure, WidthsCountBytes) {
  EXPECT_EQ(Perbase::width("NAME"), 8);
  EXPECT_EQ(Perbase::width("id"), 18);
  EXPECT_EQ(Perbase::width("DSPEC1"), 36);
  EXPECT_EQ(Perbase::width("NOSUCH"), 0);
}

class PerbaseOrders : public ::testing::Test {
 protected:
  void SetUp() override { t_.emplace(table::Table::create(dir_ / "PERBASE.DBF", Perbase::structure())); }
  void add(const std::string& company, const std::string& level, const std::string& dspec,
           const std::string& code) {
    table::Record r = t_->blank();
    r.setText("COMPANY", company);
    r.setText("LEVEL", level);
    r.setText("DSPEC", dspec);
    r.setText("CODE", code);
    t_->append(r);
  }
  // Declared before the table so that it is destroyed after it: the file is closed before its
  // folder is removed.
  testing::TempDir dir_;
  std::optional<table::Table> t_;
};

TEST_F(PerbaseOrders, IndexStrGoesByUnitThenLevelAndKeepsRecordOrderOnTies) {
  add("乙厂", "02", "101", "");
  add("甲厂", "03", "101", "");
  add("甲厂", "01", "102", "");
  add("乙厂", "02", "103", "");
  // The blank that pads 甲 is byte 20, below the first byte of 厂, so record 5 comes first. Records
  // 1 and 4 share unit and level and keep their sequence.
  add("甲", "02", "101", "");  // a shorter name is padded, so it sorts before 甲厂
  // GBK: 甲 BCD7, 乙 D2D2.
  EXPECT_EQ(t_->order(Perbase::indexStr()), (std::vector<std::uint32_t>{5, 3, 2, 1, 4}));
}

TEST_F(PerbaseOrders, DbmdStrGoesByLevelThenSpecialty) {
  add("甲厂", "02", "305", "");
  add("乙厂", "01", "701", "");
  add("丙厂", "02", "101", "");
  add("丁厂", "01", "101", "");
  // Level 01 comes first with specialties 101 and 701, records 4 and 2, then level 02 with 101 and
  // 305, records 3 and 1. The units take no part.
  EXPECT_EQ(t_->order(Perbase::dbmdStr()), (std::vector<std::uint32_t>{4, 2, 3, 1}));
}

TEST_F(PerbaseOrders, CodeStrGoesByBagNumberAlone) {
  add("甲厂", "03", "101", "1014010003");
  add("甲厂", "03", "101", "2023010001");
  add("甲厂", "03", "101", "");
  add("甲厂", "03", "101", "1014010002");
  // Sorting the whole code would put 1014010002 before 2023010001. Here record 2 goes ahead, in
  // line with the endings 0001, 0002 and 0003, and the empty code comes before them all.
  EXPECT_EQ(t_->order(Perbase::codeStr()), (std::vector<std::uint32_t>{3, 2, 4, 1}));
}

TEST_F(PerbaseOrders, PrintStrGoesByLevelThenCommitteeThenNumber) {
  auto add2 = [&](const char* level, const char* committee, const char* code) {
    table::Record r = t_->blank();
    r.setText("LEVEL", level);
    r.setText("SPECGRP", committee);
    r.setText("CODE", code);
    t_->append(r);
  };
  add2("03", "401", "0014010002");
  add2("02", "201", "");
  add2("03", "301", "");
  add2("03", "401", "0014010001");
  add2("03", "301", "");
  // Level 02 leads. Within 03, committee 301 precedes 401; its two empty codes keep record order,
  // 3 then 5, and in 401 the code ending in 0001 brings record 4 before record 1.
  EXPECT_EQ(t_->order(Perbase::printStr()), (std::vector<std::uint32_t>{2, 3, 5, 4, 1}));
}

TEST(PerbaseIdTaken, ComparesWholeTrimmedIdsAndSkipsDeletedAndOwnRecord) {
  lanshan::testing::TempDir dir;
  auto table = table::Table::create(dir / "PERBASE.DBF", Perbase::structure());
  auto add = [&](const char* id) {
    auto r = table.blank();
    r.setText("ID", id);
    return table.append(r);
  };
  const auto first = add("110101198507150031");
  const auto gone = add("110101199001010022");
  table.setDeleted(gone, true);
  EXPECT_TRUE(Perbase::idTaken(table, " 110101198507150031 "));
  EXPECT_FALSE(Perbase::idTaken(table, "11010119850715003")) << "a prefix is not the ID";
  // One character too many is no match either, so the comparison has to cover both lengths.
  EXPECT_FALSE(Perbase::idTaken(table, "1101011985071500311"));
  EXPECT_FALSE(Perbase::idTaken(table, "110101199001010022")) << "deleted records are gone";
  EXPECT_FALSE(Perbase::idTaken(table, "110101198507150031", first)) << "its own record";
  // An empty ID is never taken; otherwise records without one would block each other.
  EXPECT_FALSE(Perbase::idTaken(table, ""));
}

}  // namespace
}  // namespace lanshan::data
