/*
 * Checks the filling of the print table from the register of recognised people, where stored codes
 * are replaced by readable names. Each test adds people, runs the fill with an optional level and
 * series, and reads the print table back. The result kind separates a filled table from a choice
 * that matches nobody and from a table in use elsewhere. In the last two cases the rows of the
 * earlier fill must survive.
 */
#include "recognition/degree_print_rows.h"

#include <gtest/gtest.h>

#include "data/table_catalogue.h"
#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;
using Values = std::vector<std::pair<const char*, const char*>>;

class DegreeRowsTest : public ::testing::Test {
 protected:
  table::Table perb() { return C::open(inst.places(), folders, C::kPerb); }
  // The given values are set after the defaults and so override them. SEX is a logical field, so
  // "T" is turned into true and other text into false.
  void add(const Values& values, double dage = 8) {
    auto t = perb();
    auto r = t.blank();
    r.setText("NAME", "张三");
    r.setText("ID", "110101198001010011");
    r.setNumber("DAGE", dage);
    for (const auto& [f, v] : values) {
      if (std::string(f) == "SEX") r.setLogical("SEX", std::string(v) == "T");
      else r.setText(f, v);
    }
    t.append(r);
  }
  table::Table degree() { return C::open(inst.places(), folders, C::kDegree); }
  std::vector<table::Record> rows() {
    auto t = degree();
    return t.readMany(t.select());
  }
  // An empty level or series means no restriction on that field.
  DegreeFill fill(const char* level = "", const char* series = "") {
    return DegreePrintRows::fill(inst.places(), folders, level, series);
  }

  lanshan::testing::Installation inst;
  data::FolderSettings folders;
};

TEST_F(DegreeRowsTest, EveryCodeBecomesItsName) {
  // The same code 101 becomes a series name in SPECGRP and a title in NPROFF, so each field must
  // be looked up in its own list. Dates, free text and the ID pass through unchanged.
  add({{"NAME", "甲"}, {"SEX", "T"}, {"LEVEL", "2"}, {"CLASS", "3"}, {"SPECGRP", "101"},
       {"OWNER", "03"}, {"EDUC1", "06"}, {"NPROFF", "101"}, {"DSPEC", "102"},
       {"EDATE", "2015/05/03"}, {"OSPECGRP", "某评委会"}, {"COMPANY", "西郊区第一中学"}},
      12);
  ASSERT_EQ(fill().kind, DegreeFill::Kind::Filled);
  const auto r = rows();
  ASSERT_EQ(r.size(), 1u);
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"NAME", "甲"},          {"SEX", "男"},          {"LEVEL", "副高级"},
      {"CLASS", "外地调入人员"}, {"SPECGRP", "工程技术副高级"}, {"OWNER", "国有企业"},
      {"EDUC1", "大学本科"},    {"EDUC2", ""},          {"NPROFF", "高级工程师"},
      {"DSPEC", "电气工程"},    {"EDATE", "2015/05/03"}, {"OSPECGRP", "某评委会"},
      {"DAGE", "12"},          {"COMPANY", "西郊区第一中学"}, {"ID", "110101198001010011"}};
  // The fields have a fixed width, so their padding is trimmed before comparing; DAGE, stored as a
  // number, is read here as text.
  for (const auto& [field, value] : expected) EXPECT_EQ(text::trim(r[0].text(field)), value) << field;
}

TEST_F(DegreeRowsTest, TheRulesOfTheNames) {
  // A free-text specialty, a code without a row, a blank second education
  // after a row that has one, a zero DAGE, a title code that is not 3 long.
  add({{"NAME", "甲"}, {"EDUC2", "02"}, {"DSPEC", "716"}, {"DSPEC1", "中医骨伤"}});
  // SEX is left unset on purpose: an unset logical field is printed as 女. LEVEL 8, OWNER 99 and
  // DSPEC 999 have no name and end up blank, while the one-character title code is copied as it
  // stands.
  add({{"NAME", "乙"}, {"OWNER", "99"}, {"DSPEC", "999"}, {"NPROFF", "9"}, {"LEVEL", "8"}}, 0);
  ASSERT_EQ(fill().kind, DegreeFill::Kind::Filled);
  const auto r = rows();
  ASSERT_EQ(r.size(), 2u);
  // The free text in DSPEC1 takes the place of the name that belongs to the specialty code.
  EXPECT_EQ(text::trim(r[0].text("DSPEC")), "中医骨伤");
  EXPECT_EQ(text::trim(r[0].text("EDUC2")), "硕士研究生");
  EXPECT_EQ(text::trim(r[1].text("EDUC2")), "") << "blank stays blank";
  // The raw bytes are compared to show that the field really holds spaces and not the unknown
  // code.
  EXPECT_EQ(std::string(r[1].raw("OWNER")).substr(0, 4), "    ");
  EXPECT_EQ(r[1].raw("LEVEL").substr(0, 4), "    ");
  EXPECT_EQ(r[1].raw("DSPEC").substr(0, 24), std::string(24, ' '));
  EXPECT_EQ(text::trim(r[1].text("NPROFF")), "9");
  EXPECT_EQ(text::trim(r[1].text("DAGE")), "0");
  EXPECT_EQ(text::trim(r[1].text("SEX")), "女");
}

TEST_F(DegreeRowsTest, LevelAndSeriesChooseInRecordOrder) {
  add({{"NAME", "甲"}, {"LEVEL", "2"}, {"SPECGRP", "101"}});
  add({{"NAME", "乙"}, {"LEVEL", "2"}, {"SPECGRP", "110"}});
  add({{"NAME", "丙"}, {"LEVEL", "4"}, {"SPECGRP", "301"}});
  add({{"NAME", "丁"}, {"LEVEL", "2"}, {"SPECGRP", "101"}});
  struct Case {
    const char* level;
    const char* series;
    std::vector<std::string> names;
  } cases[] = {{"", "", {"甲", "乙", "丙", "丁"}},
               {"2", "", {"甲", "乙", "丁"}},
               {"2", "101", {"甲", "丁"}},
               {"4", "", {"丙"}}};
  // The cases share one print table, so each fill must replace the rows of the one before. The
  // second case expects three names; appended rows would make it seven.
  for (const Case& c : cases) {
    ASSERT_EQ(fill(c.level, c.series).kind, DegreeFill::Kind::Filled) << c.level << c.series;
    std::vector<std::string> names;
    for (const auto& r : rows()) names.push_back(text::trim(r.text("NAME")));
    EXPECT_EQ(names, c.names) << c.level << "/" << c.series;
  }
}

TEST_F(DegreeRowsTest, NobodyLeavesTheEarlierRows) {
  add({{"NAME", "甲"}, {"LEVEL", "2"}});
  ASSERT_EQ(fill().kind, DegreeFill::Kind::Filled);
  // Nobody has level 1, and the row written by the fill above must still be there.
  EXPECT_EQ(fill("1").kind, DegreeFill::Kind::Nobody);
  EXPECT_EQ(rows().size(), 1u);
  // Held by another operator's print: nothing written.
  const auto held = degree();
  // Level 2 does match 甲, so the refusal can come just from the table being held open, not from an
  // empty choice.
  EXPECT_EQ(fill("2").kind, DegreeFill::Kind::Busy);
  EXPECT_EQ(held.recordCount(), 1u);
}

}  // namespace
}  // namespace lanshan::recognition
