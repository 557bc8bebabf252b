/*
 * Checks the two lists, of classes and of levels, that turn a code into a name. A lookup takes the
 * first entry, in table order, whose code begins with the given code, and returns the name as
 * stored, or an empty text when nothing matches. The load tests write small code tables into a
 * temporary folder and read them from there.
 */
#include <gtest/gtest.h>

#include "data/class_level_lists.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

using lanshan::testing::TempDir;

// Code 2 stands twice to show which entry wins; the names carry their trailing blanks because a
// lookup does not trim them.
const std::vector<CodeName> kClasses = {
    {"1", "新毕业生  "},
    {"2", "军队转业  "},
    {"2", "重复的二  "},
    {"3", "外省调入  "},
};

struct LookupCase {
  const char* name;
  std::string code;
  std::string expected;
};

class Changeclass : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Changeclass, FirstEntryWhoseCodeBeginsWithTheGivenCode) {
  ClassLevelLists lists(kClasses, {});
  EXPECT_EQ(lists.changeClass(GetParam().code), GetParam().expected);
}

// The given code is the prefix: "" begins each entry's code and so finds the first, while "11" is
// longer than "1" and finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Changeclass,
    ::testing::Values(LookupCase{"Found", "3", "外省调入  "},
                      LookupCase{"FirstOfTwoSameCodes", "2", "军队转业  "},
                      LookupCase{"NotInTheList", "9", ""},
                      LookupCase{"LongerThanTheCode", "11", ""},
                      LookupCase{"EmptyCodeGivesTheFirstEntry", "", "新毕业生  "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Changelevel, LooksInTheLevelListOnly) {
  ClassLevelLists lists(kClasses, {{"4", "初级"}, {"5", "员级"}});
  EXPECT_EQ(lists.changeLevel("5"), "员级");
  EXPECT_EQ(lists.changeLevel("1"), "");
  EXPECT_EQ(lists.changeClass("4"), "");
  EXPECT_EQ(lists.classnum(), 4);
  EXPECT_EQ(lists.levelnum(), 2);
}

TEST(Changeclass, EmptyListsGiveEmptyText) {
  ClassLevelLists lists;
  EXPECT_EQ(lists.changeClass(""), "");
  EXPECT_EQ(lists.changeLevel("1"), "");
}

// deletedRow counts from 0; the default -1 matches no row, so nothing is deleted.
void writeCodeTable(const std::filesystem::path& file,
                    const std::vector<std::pair<std::string, std::string>>& rows,
                    int deletedRow = -1) {
  auto t = table::Table::create(file, {{"CODE", table::FieldType::Character, 1},
                                       {"NAME", table::FieldType::Character, 10}});
  int i = 0;
  for (const auto& [code, name] : rows) {
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("NAME", name);
    auto recno = t.append(r);
    if (i++ == deletedRow) t.setDeleted(recno, true);
  }
}

TEST(ClassLevelListsLoad, ReadsBothTablesInTableOrderWithNamesAsStored) {
  TempDir dir;
  std::filesystem::create_directories(dir / "CODE");
  // Not in code order: the list must keep 2, 1, 1, so an empty code gives the entry of code 2.
  writeCodeTable(dir / "CODE" / "DGCLASS.DBF", {{"2", "军转"}, {"1", "毕业生"}, {"1", "其他"}});
  writeCodeTable(dir / "CODE" / "DGLEVEL.DBF", {{"9", "作废"}, {"1", "正高级"}, {"4", "初级"}},
                 /*deletedRow=*/0);
  platform::Places places(dir.path());
  auto lists = ClassLevelLists::load(places, FolderSettings{});
  ASSERT_EQ(lists.classnum(), 3);
  EXPECT_EQ(lists.classes()[0].code, "2");
  EXPECT_EQ(lists.changeClass("1"), "毕业生    ");  // ten bytes, trailing blanks kept
  EXPECT_EQ(lists.changeClass(""), "军转      ");
  EXPECT_EQ(lists.levelnum(), 2);                   // the deleted record is not read
  EXPECT_EQ(lists.changeLevel("9"), "");
  EXPECT_EQ(lists.changeLevel("4"), "初级      ");
}

TEST(ClassLevelListsLoad, MissingTableIsAnEngineError) {
  TempDir dir;
  platform::Places places(dir.path());
  // The folder is empty, so there is no code table to open.
  EXPECT_THROW(ClassLevelLists::load(places, FolderSettings{}), table::TableError);
}

}  // namespace
}  // namespace lanshan::data
