/*
 * Checks how RecognitionRecord::compose() turns a RecognitionDraft into a PERB record and how
 * fromRecord() turns it back. The tests start from the filled draft of person(), change a few of
 * its fields, and compose into a record of the fixture's own empty PERB. Some write the record and
 * read it again, so that the values compared have been through the table. The last test takes the
 * date helpers alone.
 */
#include "recognition/recognition_record.h"

#include <gtest/gtest.h>

#include "data/recognition_tables.h"
#include "support/temp_dir.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

// Holds values as they may be typed: the month "6" without a zero, the day " 5" and dage " 8" with
// a leading blank. educ2 is filled but secondEducation is not set, so the tests can show that the
// tick decides.
data::RecognitionDraft person() {
  data::RecognitionDraft d;
  d.name = "林静";
  d.id = "390181198501262429";
  d.sex = "女";
  d.birthYear = "1985";
  d.birthMonth = "01";
  d.birthDay = "26";
  d.company = "西郊区人民医院";
  d.ownercode = "10";
  d.classcode = "3";
  d.levelcode = "4";
  d.nspecgrpcode = "310";
  d.proffcode = "310";
  d.dateYear = "2018";
  d.dateMonth = "6";
  d.dateDay = " 5";
  d.ospecgrp = "东岭市卫生技术初级评委会";
  d.dspeccode = "601";
  d.dage = " 8";
  d.educ1 = {"2005", "7", "东岭医科大学", "临床医学", "21"};
  d.educ2 = {"2010", "6", "东岭大学", "公共卫生", "22"};
  return d;
}

class Composition : public ::testing::Test {
 protected:
  Composition() : table(table::Table::create(dir / "PERB.DBF", data::RecognitionTables::perb())) {}
  // Trailing blanks are cut off before comparing. CODE is read without this helper, since its
  // blanks and its length count.
  std::string field(const table::Record& r, const char* name) { return text::trimRight(r.text(name)); }
  // Must stay declared before table: members are initialised in this order and the table's path is
  // built from dir. In reverse, the table is closed before the directory is released.
  lanshan::testing::TempDir dir;
  table::Table table;
};

TEST_F(Composition, NewPersonWithTwoDigitDatesAndTheOwnUnit) {
  auto r = table.blank();
  RecognitionRecord::compose(r, person(), "810   ", false);
  r = table.read(table.append(r));
  // Six characters of unit, then class and level: "810   " with class 3 and level 4.
  EXPECT_EQ(r.text("CODE"), "810   34");
  EXPECT_EQ(field(r, "NAME"), "林静");
  EXPECT_EQ(r.logical("SEX"), false);
  EXPECT_EQ(field(r, "BIRTHDATE"), "1985/01/26");
  EXPECT_EQ(field(r, "EDATE"), "2018/06/05");
  EXPECT_EQ(field(r, "OSPECGRP"), "东岭市卫生技术初级评委会");
  EXPECT_EQ(r.number("DAGE"), 8);
  EXPECT_EQ(field(r, "GRADDATE1"), "2005/07");
  EXPECT_EQ(field(r, "EDUC1"), "21");
  // Without the tick the second education is not stored, whatever its boxes held.
  for (const char* f : {"GRADDATE2", "COLLEGE2", "SSPEC2", "EDUC2"}) EXPECT_EQ(field(r, f), "") << f;
  EXPECT_EQ(field(r, "POSITION"), "");
}

TEST_F(Composition, SecondEducationWhenTicked) {
  auto d = person();
  d.secondEducation = true;
  auto r = table.blank();
  RecognitionRecord::compose(r, d, "810101", false);
  EXPECT_EQ(r.text("CODE"), "81010134");
  EXPECT_EQ(field(r, "GRADDATE2"), "2010/06");
  EXPECT_EQ(field(r, "COLLEGE2"), "东岭大学");
  EXPECT_EQ(field(r, "EDUC2"), "22");
}

TEST_F(Composition, ClassOneHasNoDateNorCommittee) {
  auto d = person();
  d.classcode = "1";
  d.dateYear = d.dateMonth = d.dateDay = "";
  d.ospecgrp = "  ";
  auto r = table.blank();
  RecognitionRecord::compose(r, d, "810   ", false);
  // Three empty date boxes give an empty EDATE, not a pair of bare slashes.
  EXPECT_EQ(field(r, "EDATE"), "");
  EXPECT_EQ(field(r, "OSPECGRP"), "");
  EXPECT_EQ(r.text("CODE"), "810   14");
}

// A person received from a department and corrected here keeps the
// department's unit part; class and level follow the draft. The document
// fields stay.
TEST_F(Composition, ModificationKeepsTheStoredUnitPart) {
  auto r = table.blank();
  r.setText("CODE", "81000434");
  r.setText("ZC_FILENO", "20260008");
  r.setText("POSITION", "科长");
  const auto n = table.append(r);
  auto stored = table.read(n);
  auto d = person();
  // The stored unit 810004, the draft's class 3 and this level 5 make 81000435; the unit "810   "
  // passed to compose() is not used.
  d.levelcode = "5";
  RecognitionRecord::compose(stored, d, "810   ", true);
  table.write(stored);
  const auto back = table.read(n);
  EXPECT_EQ(back.text("CODE"), "81000435");
  EXPECT_EQ(field(back, "ZC_FILENO"), "20260008");
  EXPECT_EQ(field(back, "POSITION"), "科长");
}

// A blank CODE has no unit part to keep, so even a modification takes the unit passed in: 810101
// followed by 3 and 4.
TEST_F(Composition, ModificationOfARecordWithoutUnitTakesTheOwn) {
  auto stored = table.read(table.append(table.blank()));
  RecognitionRecord::compose(stored, person(), "810101", true);
  EXPECT_EQ(stored.text("CODE"), "81010134");
}

// What the modification loads is what was stored: the dates by position
// with their two digits, the second education exactly when EDUC2 is set.
TEST_F(Composition, StoredPersonReadsBackAsItsDraft) {
  auto d = person();
  d.secondEducation = true;
  auto r = table.blank();
  RecognitionRecord::compose(r, d, "810   ", false);
  const auto back = data::RecognitionDraft::fromRecord(table.read(table.append(r)));
  EXPECT_EQ(back.name, d.name);
  EXPECT_EQ(back.sex, "女");
  EXPECT_EQ(back.birthMonth, "01");
  // Typed as "6", but the draft read back carries the stored two-digit form, and the day " 5"
  // likewise returns as "05".
  EXPECT_EQ(back.dateMonth, "06");
  EXPECT_EQ(back.dateDay, "05");
  EXPECT_EQ(back.dage, " 8");
  EXPECT_EQ(back.educ1.month, "07");
  EXPECT_TRUE(back.secondEducation);
  EXPECT_EQ(back.educ2.year, "2010");
  EXPECT_EQ(back.educ2.code, "22");
  EXPECT_EQ(back.classcode, "3");
  EXPECT_EQ(back.nspecgrpcode, "310");
}

// Blanks on either side are dropped before the zero is added, and a box with nothing but blanks
// gives an empty string, not "00".
TEST(TwoDigits, MonthsAndDays) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  for (const Case& c : {Case{"3", "03"}, Case{" 3", "03"}, Case{"3 ", "03"}, Case{"12", "12"},
                        Case{"", ""}, Case{"  ", ""}})
    EXPECT_EQ(RecognitionRecord::twoDigits(c.typed), c.stored) << "[" << c.typed << "]";
  EXPECT_EQ(RecognitionRecord::date("2018", "6", "5"), "2018/06/05");
  EXPECT_EQ(RecognitionRecord::yearMonth("2005", " 7"), "2005/07");
}

}  // namespace
}  // namespace lanshan::recognition
