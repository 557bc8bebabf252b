/*
 * Checks how the code tables become the lists a form offers, and how codes become names and photo
 * paths. The sample tests work on the tables of a test installation; those that need an initial
 * committee first add one with addCommittee, which fills FIRSTGRP and POINTER together, and then
 * open the tables. CodeLists builds lists of codes and names, sometimes from several tables,
 * CodeNames looks up a single name, and PhotoLookup makes a file path from ID and name.
 */
#include "data/code_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/code_names.h"
#include "data/initial_committee_tables.h"
#include "data/login_state.h"
#include "data/photo_lookup.h"
#include "support/installation.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

using table::Table;

class SampleTables : public ::testing::Test {
 protected:
  Table code(const char* name) { return Table::open(inst_.path(std::string(".\\CODE\\") + name)); }
  // An initial committee is one FIRSTGRP row for each junior sub-committee and one POINTER row
  // with its name. The lists read the members from the first and the committee itself from the
  // second.
  void addCommittee(const char* code, const char* name, const std::vector<const char*>& members) {
    Table firstgrp = Table::open(inst_.path(".\\CODE\\FIRSTGRP.DBF"));
    for (const char* m : members) {
      table::Record r = firstgrp.blank();
      r.setText("CODE", code);
      r.setText("NAME", name);
      r.setText("SUBCODE", m);
      firstgrp.append(r);
    }
    Table pointer = Table::open(inst_.path(".\\CODE\\POINTER.DBF"));
    table::Record p = pointer.blank();
    p.setText("CODE", code);
    p.setText("NAME", name);
    p.setNumber("POINTER", 0);
    pointer.append(p);
  }
  testing::Installation inst_;
};

// Six stored rows and an appended one for no pass make seven; the added row comes last with code
// 07. ageExemption is an index into the list, not a code, hence codeAt.
TEST_F(SampleTables, LanguageListAddsNoPassRowAndFindsTheAgeExemption) {
  const Table english = code("ENGLISH.DBF");
  ASSERT_EQ(english.count(), 6u);
  const ResultList languages = CodeLists::languages(english);
  ASSERT_EQ(languages.list.size(), 7u);
  EXPECT_EQ(languages.list.codes().back(), "07");
  EXPECT_EQ(languages.list.names().back(), "无合格成绩");
  ASSERT_TRUE(languages.ageExemption);
  EXPECT_EQ(languages.list.codeAt(*languages.ageExemption), "04");
}

TEST_F(SampleTables, ComputerListLikewise) {
  const Table computer = code("COMPUTER.DBF");
  const ResultList computers = CodeLists::computers(computer);
  ASSERT_EQ(computers.list.size(), computer.count() + 1);
  EXPECT_EQ(computers.list.codes().back(), "07");
  ASSERT_TRUE(computers.ageExemption);
  EXPECT_EQ(computers.list.codeAt(*computers.ageExemption), "02");
}

TEST(ResultLists, TheLastAgeExemptionRowCountsAndLeadingBlanksAreTrimmed) {
  testing::TempDir dir;
  Table t = Table::create(dir / "ENGLISH.DBF", {{"CODE", table::FieldType::Character, 2},
                                                {"NAME", table::FieldType::Character, 20}});
  for (auto [c, n] : {std::pair{"01", "合格"}, {"04", "年龄免试"}, {"08", "  年龄免试（二）"}}) {
    table::Record r = t.blank();
    r.setText("CODE", c);
    r.setText("NAME", n);
    t.append(r);
  }
  const ResultList list = CodeLists::languages(t);
  ASSERT_TRUE(list.ageExemption);
  // Rows 1 and 2, counted from 0, are both age exemptions and the later one counts; the name in
  // row 2 matches once its leading blanks are gone. The size is three rows plus the added one.
  EXPECT_EQ(*list.ageExemption, 2u);
  EXPECT_EQ(list.list.size(), 4u);
}

TEST_F(SampleTables, JuniorListWithoutInitialCommitteesHoldsOnlyJuniorRows) {
  const Table specgrp = code("SPECGRP.DBF");
  const Table pointer = code("POINTER.DBF");
  const CodeList junior = CodeLists::committees(specgrp, "03", &pointer);
  const std::uint32_t juniorRows = specgrp.count(
      [](const table::Record& r) { return r.text("CODE").rfind('3', 0) == 0; });
  // Keeps the comparison from passing on a table without junior rows.
  ASSERT_GT(juniorRows, 0u);
  EXPECT_EQ(junior.size(), juniorRows);
  for (const auto& c : junior.codes()) EXPECT_EQ(c.front(), '3') << c;
}

TEST_F(SampleTables, JuniorListEndsWithTheInitialCommittees) {
  addCommittee("401", "城区第一初评会", {"301", "306"});
  addCommittee("402", "城区第二初评会", {"303"});
  const Table specgrp = code("SPECGRP.DBF");
  const Table pointer = code("POINTER.DBF");
  const CodeList junior = CodeLists::committees(specgrp, "03", &pointer);
  ASSERT_GE(junior.size(), 2u);
  EXPECT_EQ(junior.codeAt(junior.size() - 2), "401");
  EXPECT_EQ(junior.nameAt(junior.size() - 1), "城区第二初评会");
  EXPECT_EQ(CodeLists::committees(specgrp, "02", &pointer).indexOfCode("401"), std::nullopt);
}

TEST_F(SampleTables, IntermediateListTakesTheFiveHundredsToo) {
  // The pointer table may be null when no initial committees are wanted. Level 02 lists 216 and
  // 501 but not 101.
  const CodeList mid = CodeLists::committees(code("SPECGRP.DBF"), "02", nullptr);
  EXPECT_TRUE(mid.indexOfCode("216"));
  EXPECT_TRUE(mid.indexOfCode("501"));
  EXPECT_FALSE(mid.indexOfCode("101"));
}

TEST_F(SampleTables, ReceivedCommitteeIsLeftOutOnlyWhenAsked) {
  const Table specgrp = code("SPECGRP.DBF");
  EXPECT_TRUE(CodeLists::committees(specgrp, "01", nullptr).indexOfCode("151"));
  // The fourth argument drops 151 from the level 01 list; 101 stays.
  EXPECT_FALSE(CodeLists::committees(specgrp, "01", nullptr, true).indexOfCode("151"));
  EXPECT_TRUE(CodeLists::committees(specgrp, "01", nullptr, true).indexOfCode("101"));
}

TEST_F(SampleTables, TitleSharedByTwoSubCommitteesIsListedOnceWithTheFirstCode) {
  addCommittee("401", "城区第一初评会", {"301", "306"});
  const CodeList titles = CodeLists::initialCommitteeTitles(
      code("FIRSTGRP.DBF"), code("SPECGRP.DBF"), code("PROFF.DBF"), "401");
  EXPECT_EQ(std::count(titles.names().begin(), titles.names().end(), "技术员"), 1);
  const auto at = titles.indexOfName("技术员");
  ASSERT_TRUE(at);
  EXPECT_EQ(titles.codeAt(*at), "302");
  EXPECT_TRUE(titles.indexOfCode("335"));  // the second member's own titles follow
}

TEST_F(SampleTables, InitialCommitteeSpecialtiesKeepRepeats) {
  addCommittee("401", "城区第一初评会", {"304", "305"});  // both over 301..329
  const Table spefield = code("SPEFIELD.DBF");
  const CodeList one = CodeLists::specialties(code("SPECGRP.DBF"), spefield, "304");
  const CodeList both = CodeLists::initialCommitteeSpecialties(
      code("FIRSTGRP.DBF"), code("SPECGRP.DBF"), spefield, "401");
  // Both members cover the same specialties and repeats are not removed, so the list is exactly
  // twice that of 304.
  EXPECT_EQ(both.size(), 2 * one.size());
}

TEST_F(SampleTables, InitialCommitteeCodeIsComparedExactly) {
  addCommittee("401", "城区第一初评会", {"301"});
  addCommittee("41", "错误代码", {"306"});
  const CodeList titles = CodeLists::initialCommitteeTitles(
      code("FIRSTGRP.DBF"), code("SPECGRP.DBF"), code("PROFF.DBF"), "41");
  // 335 is a title of 306, the member of 41; 301 would come from the member of 401.
  EXPECT_TRUE(titles.indexOfCode("335"));
  EXPECT_FALSE(titles.indexOfCode("301"));
}

TEST_F(SampleTables, Committee109AddsTheSpecialties751To758) {
  const CodeList list = CodeLists::specialties(code("SPECGRP.DBF"), code("SPEFIELD.DBF"), "109");
  // The size is unsigned, so size() - 8 would wrap round on a shorter list. From there i runs 0 to
  // 7 over the codes 751 to 758.
  ASSERT_GE(list.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(list.codeAt(list.size() - 8 + i), std::to_string(751 + i));
  EXPECT_FALSE(CodeLists::specialties(code("SPECGRP.DBF"), code("SPEFIELD.DBF"), "209")
                   .indexOfCode("751"));
}

TEST_F(SampleTables, SecondTitlesLeaveOutTheFirstTitle) {
  const Table proff1 = code("PROFF1.DBF");
  const CodeList all = CodeLists::load(proff1);
  const CodeList second = CodeLists::secondTitles(proff1, "301");
  ASSERT_TRUE(all.indexOfCode("301"));
  // One entry fewer, so nothing but the first title is left out.
  EXPECT_EQ(second.size(), all.size() - 1);
  EXPECT_FALSE(second.indexOfCode("301"));
}

TEST_F(SampleTables, CoursesShowCodeFollowedByName) {
  const CodeList courses = CodeLists::courses(code("2021中职专业表.DBF"));
  ASSERT_FALSE(courses.empty());
  EXPECT_EQ(CodeLists::courseText(courses.codeAt(0), courses.nameAt(0)),
            courses.codeAt(0) + courses.nameAt(0));
}

// The stored code is the prefix: 0 finds the first row, 02 its own, 09 none. An empty or blank
// code gives an empty name, unlike ClassLevelLists, where an empty code finds the first entry.
TEST_F(SampleTables, CodeToNameTakesTheFirstRowThatBeginsWithTheStoredCode) {
  const Table level = code("LEVEL.DBF");
  EXPECT_EQ(CodeNames::lookup(level, "02"), "中级");
  EXPECT_EQ(CodeNames::lookup(level, "0"), "高级");
  EXPECT_EQ(CodeNames::lookup(level, "09"), "");
  EXPECT_EQ(CodeNames::lookup(level, ""), "");
  EXPECT_EQ(CodeNames::lookup(level, "  "), "");
  const CodeNames names = CodeNames::load(level);
  EXPECT_EQ(names.nameOf("03"), "初级");
  EXPECT_EQ(names.nameOf(""), "");
}

TEST_F(SampleTables, CommitteeNameOfAnInitialCommitteeComesFromPointerByExactCode) {
  addCommittee("401", "城区第一初评会", {"301"});
  const Table specgrp = code("SPECGRP.DBF");
  const Table pointer = code("POINTER.DBF");
  EXPECT_EQ(CodeNames::committee(specgrp, &pointer, "401"), "城区第一初评会");
  // As a prefix 40 would find 401; POINTER is matched by the whole code, so no name comes back.
  EXPECT_EQ(CodeNames::committee(specgrp, &pointer, "40"), "");
  EXPECT_EQ(CodeNames::committee(specgrp, &pointer, "301"), "工程技术初级评委会");
  EXPECT_EQ(CodeNames::committee(specgrp, &pointer, ""), "");
}

TEST_F(SampleTables, PhotoIsFoundOnlyUnderItsExactName) {
  FolderSettings folders;
  const auto folder = inst_.path(folders.p_path);
  // The file name is ID, name and .JPG joined. The temporary stream closes at the end of the
  // statement, so the file is complete before the lookup.
  std::ofstream(folder / "11010119760815071X张三.JPG") << "jpg";
  const Photo found = PhotoLookup::find(inst_.places(), folders, " 11010119760815071X ", "张三 ");
  ASSERT_TRUE(found.path);
  EXPECT_TRUE(found.exists);
  EXPECT_EQ(found.path->filename(), "11010119760815071X张三.JPG");
  // A missing photo still has a path, with exists false; the names refused in the next test have
  // no path at all.
  const Photo other = PhotoLookup::find(inst_.places(), folders, "11010119760815071X", "李四");
  ASSERT_TRUE(other.path);
  EXPECT_FALSE(other.exists);
}

TEST_F(SampleTables, UnsafeNamesHaveNoPhoto) {
  FolderSettings folders;
  // The cases are a parent folder in the name or as the ID, a backslash, a drive colon, a line
  // break and an empty ID.
  for (auto [id, name] : {std::pair{"110101197608150711", "../x"}, {"..", "张三"},
                          {"110101197608150711", "a\\b"}, {"C:110101197608150711", "张三"},
                          {"110101197608150711", "张\n三"}, {"", "张三"}}) {
    const Photo p = PhotoLookup::find(inst_.places(), folders, id, name);
    EXPECT_FALSE(p.path) << id << " " << name;
    EXPECT_FALSE(p.exists);
  }
}

}  // namespace
}  // namespace lanshan::data
