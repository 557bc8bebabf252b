/*
 * Checks how an applicant draft is emptied, read and written. A draft holds what the form shows;
 * the cascades clear the codes that depend on a field the user enters or leaves, and fromRecord
 * and writeTo carry the draft from and to a PERBASE record. Many tests start from chosen(), a
 * draft with its codes filled in, and compare either the codes left, joined into one text by
 * kept(), or the record's fields. Records are read and written by field name or through Places,
 * which belong to one table layout and must give the same bytes.
 */
#include "data/applicant_draft.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/applicant_cascade.h"
#include "data/perbase.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

// A draft with every code chosen, as a form holds it before a cascade.
ApplicantDraft chosen() {
  // No code that kept() prints is empty here, so a "-" after a cascade can only come from
  // clearing. Untouched, the draft reads "02 209 04 604 225 T301 01 02 01 [1舞蹈]".
  ApplicantDraft d;
  d.levelcode = "02";
  d.specgrpcode = "209";
  d.classcode = "04";
  d.dspeccode = "604";
  d.dspec_1 = "1舞蹈";
  d.nproffcode = "225";
  d.secondTitle = true;
  d.nproff1code = "301";
  d.noeduccode = "01";
  d.abilityTestShown = true;
  d.englishcode = "02";
  d.computercode = "01";
  d.earlierPost = true;
  d.oproff2 = "护士";
  d.total2 = "3";
  d.secondEducation = true;
  d.educ2 = {"2010", "07", "东岭卫校", "护理", "08"};
  return d;
}

// Which chosen codes a cascade leaves, as one text: a code cleared shows "-".
std::string kept(const ApplicantDraft& d) {
  // The tick of the second title stands directly before its code, as T301 or F-. dspec_1 is
  // printed raw in brackets, so a value reset to two blanks shows as [  ] and not as "-".
  auto c = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
  return c(d.levelcode) + " " + c(d.specgrpcode) + " " + c(d.classcode) + " " + c(d.dspeccode) +
         " " + c(d.nproffcode) + " " + (d.secondTitle ? "T" : "F") + c(d.nproff1code) + " " +
         c(d.noeduccode) + " " + c(d.englishcode) + " " + c(d.computercode) + " [" + d.dspec_1 + "]";
}

struct CascadeCase {
  const char* label;
  void (*cascade)(ApplicantDraft&);
  const char* left;
};

class Cascades : public ::testing::TestWithParam<CascadeCase> {};

TEST_P(Cascades, ClearWhatDependsOnTheField) {
  ApplicantDraft d = chosen();
  GetParam().cascade(d);
  EXPECT_EQ(kept(d), GetParam().left);
}

using Cascade = ApplicantCascade;
using Mode = ApplicantCascade::Mode;

// Entering the level clears the codes printed between it and the language and unticks the second
// title; leaving it stores the new level trimmed (" 03 " gives 03) and clears the type alone. The
// mode matters twice: entering the committee blanks dspec_1 at the entry but keeps it at the
// modification, and entering the type clears noeduccode at the modification but not at the entry.
INSTANTIATE_TEST_SUITE_P(
    Fields, Cascades,
    ::testing::Values(
        CascadeCase{"EnteringTheLevel", [](ApplicantDraft& d) { Cascade::enteringLevel(d); },
                    "02 - - - - F- - 02 01 [1舞蹈]"},
        CascadeCase{"LeavingTheLevel", [](ApplicantDraft& d) { Cascade::leavingLevel(d, " 03 "); },
                    "03 209 - 604 225 T301 01 02 01 [1舞蹈]"},
        CascadeCase{"EnteringTheCommitteeAtTheEntry",
                    [](ApplicantDraft& d) { Cascade::enteringCommittee(d, Mode::Entry); },
                    "02 209 04 - - F- 01 02 01 [  ]"},
        CascadeCase{"EnteringTheCommitteeAtTheModification",
                    [](ApplicantDraft& d) { Cascade::enteringCommittee(d, Mode::Modify); },
                    "02 209 04 - - F- 01 02 01 [1舞蹈]"},
        CascadeCase{"EnteringTheCommitteeWithoutALevel",
                    [](ApplicantDraft& d) {
                      // Without a level, entering the committee leaves the specialty and both
                      // titles alone, but dspec_1 is still blanked.
                      d.levelcode.clear();
                      Cascade::enteringCommittee(d, Mode::Entry);
                    },
                    "- 209 04 604 225 T301 01 02 01 [  ]"},
        CascadeCase{"EnteringTheTypeAtTheEntry",
                    [](ApplicantDraft& d) { Cascade::enteringClass(d, Mode::Entry); },
                    "02 209 04 604 - T301 01 02 01 [1舞蹈]"},
        CascadeCase{"EnteringTheTypeAtTheModification",
                    [](ApplicantDraft& d) { Cascade::enteringClass(d, Mode::Modify); },
                    "02 209 04 604 - T301 - 02 01 [1舞蹈]"},
        CascadeCase{"EnteringTheId", [](ApplicantDraft& d) { Cascade::enteringId(d); },
                    "02 209 - 604 225 T301 01 - - [1舞蹈]"},
        CascadeCase{"TickingTheSecondTitle",
                    [](ApplicantDraft& d) { Cascade::tickingSecondTitle(d, true); },
                    "02 209 04 604 225 T- 01 02 01 [1舞蹈]"},
        CascadeCase{"TickingTheSecondTitleWithoutAFirst",
                    [](ApplicantDraft& d) {
                      // The tick is not accepted without a first title: secondTitle ends false,
                      // and nproff1code is cleared all the same.
                      d.nproffcode.clear();
                      Cascade::tickingSecondTitle(d, true);
                    },
                    "02 209 04 604 - F- 01 02 01 [1舞蹈]"}),
    [](const auto& info) { return std::string(info.param.label); });

// Emptying follows ticking off, as for the second education here, as well as ticking on, as for
// the earlier post.
TEST(ApplicantCascade, TickingTheSecondEducationOrTheEarlierPostEmptiesIt) {
  ApplicantDraft d = chosen();
  Cascade::tickingSecondEducation(d, false);
  EXPECT_FALSE(d.secondEducation);
  EXPECT_EQ(d.educ2.college + d.educ2.code + d.educ2.year, "");
  Cascade::tickingEarlierPost(d, true);
  EXPECT_TRUE(d.earlierPost);
  EXPECT_EQ(d.oproff2 + d.total2, "");
}

struct CodeCase {
  bool (*test)(std::string_view);
  const char* code;
  bool holds;
};

// The codes match as a whole with outer blanks ignored: 117 holds, 1170 and 11 do not, and " 581 "
// counts as 581.
TEST(ApplicantCascade, CodesThatChangeWhatTheFormAsks) {
  for (const CodeCase& c :
       {CodeCase{Cascade::asksTrialScope, "117", true}, CodeCase{Cascade::asksTrialScope, "1170", false},
        CodeCase{Cascade::asksTrialScope, "11", false}, CodeCase{Cascade::martialSpecialty, " 581 ", true},
        CodeCase{Cascade::martialSpecialty, "58", false}, CodeCase{Cascade::courseSpecialty, "432", true},
        CodeCase{Cascade::courseSpecialty, "411", false}, CodeCase{Cascade::heldQualification, "04", true},
        CodeCase{Cascade::heldQualification, "0", false}, CodeCase{Cascade::lawCommittee, "236", true},
        CodeCase{Cascade::lawCommittee, "237", true}, CodeCase{Cascade::lawCommittee, "238", false},
        CodeCase{Cascade::collegeEducation, "07", true}, CodeCase{Cascade::collegeEducation, "06", false}})
    EXPECT_EQ(c.test(c.code), c.holds) << c.code;
  ApplicantDraft d;
  d.ownercode = "02";
  EXPECT_FALSE(Cascade::postIsQualification(d));
  d.fenliu = true;
  EXPECT_TRUE(Cascade::postIsQualification(d)) << "a transferred civil servant holds a qualification";
}

class DraftRecord : public ::testing::Test {
 protected:
  table::Record fresh() { return table_.blank(); }
  // Declared before table_ because the table's file is created inside it; on destruction the table
  // goes first and the folder after it.
  lanshan::testing::TempDir dir_;
  table::Table table_ = table::Table::create(dir_ / "PERBASE.DBF", Perbase::structure());
};

TEST_F(DraftRecord, ReadsAStoredApplicantWhateverItsDateSeparator) {
  auto r = fresh();
  r.setText("NAME", "张三");
  r.setText("ID", "110101198507150031");
  r.setLogical("SEX", true);
  r.setText("BIRTHDATE", "1985/07/15");
  r.setText("GRADDATE1", "2007/07");
  r.setText("GRADDATE2", "2010.12");
  r.setText("COLLEGE2", "");
  r.setText("SSPEC2", "");
  r.setText("EDUC2", "08");
  r.setNumber("TOTAL2", 3);
  r.setNumber("DAGE", 8);
  r.setText("NOEDUC", "05");
  const ApplicantDraft d = ApplicantDraft::fromRecord(r);
  EXPECT_EQ(d.educ1.year + "|" + d.educ1.month, "2007|07");
  EXPECT_TRUE(d.secondEducation) << "EDUC2 alone is a second education";
  EXPECT_EQ(d.educ2.year + "|" + d.educ2.month, "2010|12");
  EXPECT_TRUE(d.earlierPost) << "years of an earlier post without its name";
  EXPECT_EQ(d.total2, "3");
  EXPECT_EQ(d.dage, "8");
  EXPECT_EQ(d.birthdate, "1985/07/15") << "the stored text, until the ID is left";
  EXPECT_EQ(d.sex, std::optional<bool>(true));
  EXPECT_EQ(d.noeduccode, "05");
}

TEST_F(DraftRecord, WritesTheEntrySetWithEitherSeparator) {
  ApplicantDraft d = chosen();
  d.name = " 张三 ";
  d.id = "110101199203040042";
  d.educ1 = {"2007", "07", "东岭理工大学", "土木工程", "06"};
  // With the second education off, writeTo leaves EDUC2 and COLLEGE2 empty and drops the month 07,
  // yet GRADDATE2 still gets the year box and the separator: "19  " and '.' give "19  .".
  d.secondEducation = false;  // its boxes still hold a year
  d.educ2.year = "19  ";
  d.excellent = "2";
  // Thirteen characters of two bytes each are 26 bytes; the field takes 20, so the first ten
  // characters remain.
  d.position = "学校党政领导正职兼工会主席";
  for (char sep : {'.', '/'}) {
    auto r = fresh();
    d.writeTo(r, sep);
    EXPECT_EQ(r.text("GRADDATE1"), std::string("2007") + sep + "07");
    EXPECT_EQ(r.text("GRADDATE2"), std::string("19  ") + sep) << "the year box and the separator";
    EXPECT_EQ(r.text("EDUC2") + r.text("COLLEGE2"), "");
    EXPECT_EQ(r.text("NAME"), "张三");
    // Character 17 of the ID is 4, an even digit, hence F. The birth date comes from characters 7
    // to 14 and has points even when sep is '/'.
    EXPECT_EQ(r.text("SEX"), "F") << "from the ID when the draft has none";
    EXPECT_EQ(r.text("BIRTHDATE"), "1992.03.04");
    EXPECT_EQ(r.text("OPROFF2"), "护士");
    EXPECT_EQ(r.text("NPROFF1"), "301");
    EXPECT_EQ(r.text("POSITION"), "学校党政领导正职兼工") << "20 bytes, cut at a whole character";
    EXPECT_EQ(r.text("CODE"), "") << "the entry set leaves the number alone";
  }
  // Contradicts the ID, which says female, so the T below can only come from the draft.
  d.sex = true;
  d.birthdate = "1992/03/04";
  auto r = fresh();
  d.writeTo(r, '/');
  EXPECT_EQ(r.text("SEX"), "T") << "the draft's own sex and birth date win";
  EXPECT_EQ(r.text("BIRTHDATE"), "1992/03/04");
}

TEST_F(DraftRecord, AStoredApplicantWrittenBackIsUnchangedButForTheSeparators) {
  auto r = fresh();
  ApplicantDraft d = chosen();
  d.name = "李四";
  d.id = "110101199203040042";
  d.educ1 = {"2007", "07", "东岭理工大学", "土木工程", "06"};
  d.writeTo(r, '.');
  auto again = fresh();
  ApplicantDraft::fromRecord(r).writeTo(again, '.');
  for (const auto& field : Perbase::entryFields()) EXPECT_EQ(again.text(field), r.text(field)) << field;
}

// A file's many records are read and written through the fields' places,
// found once in its layout: in any order of the fields they read and write
// what the names do, and a field the layout lacks is refused as by name.
TEST_F(DraftRecord, PlacesFoundOnceReadAndWriteAsTheNamesDo) {
  // Reversing the fields moves them to other offsets, so places that assumed the standard order
  // would hit the wrong bytes.
  table::Structure reversed = Perbase::structure();
  std::reverse(reversed.begin(), reversed.end());
  auto other = table::Table::create(dir_ / "REVERSED.DBF", reversed);
  ApplicantDraft d = chosen();
  d.name = "王五";
  d.id = "110101199203040042";
  d.educ1 = {"2007", "07", "东岭理工大学", "土木工程", "06"};
  d.secondEducation = true;
  d.educ2 = {"2010", "12", "东岭师范学院", "教育学", "08"};
  d.earlierPost = true;
  d.total2 = "4";
  auto byName = other.blank();
  d.writeTo(byName, '.');
  auto byPlace = other.blank();
  // Taken from a record of the reversed layout and valid for that layout; the records made by
  // fresh() have the standard one and are therefore written by name.
  const auto places = ApplicantDraft::Places::of(byPlace);
  d.writeTo(byPlace, '.', places);
  EXPECT_EQ(byPlace.bytes(), byName.bytes());
  auto again = fresh();
  ApplicantDraft::fromRecord(byPlace, places).writeTo(again, '.');
  auto expected = fresh();
  ApplicantDraft::fromRecord(byName).writeTo(expected, '.');
  EXPECT_EQ(again.bytes(), expected.bytes());

  table::Structure lacking = Perbase::structure();
  std::erase_if(lacking, [](const table::FieldSpec& f) { return f.name == "POSITION"; });
  auto short_ = table::Table::create(dir_ / "LACKING.DBF", lacking);
  auto r = short_.blank();
  // Finding the places of a layout without POSITION must not throw, as this line stands outside
  // the try; the refusal is due when the record is read or written.
  const auto lackingPlaces = ApplicantDraft::Places::of(r);
  for (const bool write : {false, true}) {
    try {
      if (write)
        d.writeTo(r, '.', lackingPlaces);
      else
        ApplicantDraft::fromRecord(r, lackingPlaces);
      // Reached only when nothing was thrown. It records the failure without leaving the test, so
      // the other direction is still tried.
      ADD_FAILURE() << "a field the layout lacks was " << (write ? "written" : "read");
    } catch (const table::TableError& e) {
      EXPECT_EQ(e.kind(), table::ErrorKind::NoSuchField);
      EXPECT_NE(std::string(e.what()).find("POSITION"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lanshan::data
