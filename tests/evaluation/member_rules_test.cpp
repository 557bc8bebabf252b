// The rules of the member register without a window: what an ID gives, the
// specialties' detail texts under the school-teacher stage rule, and what
// a committee of CMTSPECGRP.DBF offers (panels, titles, specialties).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/table_catalogue.h"
#include "evaluation/member_committees.h"
#include "evaluation/member_id.h"
#include "evaluation/member_specialty.h"
#include "support/installation.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::evaluation {
namespace {

// One ID with what must be read from it. The birth text is compared with its dots, so even an ID
// too short for a date has an exact expected value.
struct IdCase {
  const char* what;
  const char* id;
  bool male;
  const char* birth;
};

// The birth date is characters 7 to 10, 11 to 12 and 13 to 14 joined by dots, with no check that
// they form a date. In 110101198507150031 these are 1985, 07 and 15, and the 17th character 3 is
// odd, so male. An even digit, a letter or a missing 17th character all give female.
TEST(MemberId, SexAndBirthDateComeFromFixedPositions) {
  const IdCase cases[] = {
      {"18 characters, 17th odd", "110101198507150031", true, "1985.07.15"},
      {"18 characters, 17th is 3", "39011219910514123X", true, "1991.05.14"},
      {"18 characters, 17th even", "110101198507150041", false, "1985.07.15"},
      {"17th a letter", "1101011985071500X1", false, "1985.07.15"},
      // Read at the same positions as a long one, not in its old form.
      {"15 characters", "110101850715123", false, "8507.15.12"},
      {"short: what stands there", "1101011985", false, "1985.."},
      {"empty", "", false, ".."},
  };
  for (const IdCase& c : cases) {
    // Both expectations run for each row, so the trace tells which ID a failure belongs to.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MemberId::male(c.id), c.male);
    EXPECT_EQ(MemberId::birthDate(c.id), c.birth);
  }
}

// The whole code has to match: 41 is only the start of 411 and 4110 only begins with it, and
// neither takes a detail.
TEST(MemberSpecialty, OnlyThreeSpecialtiesTakeADetail) {
  for (const char* code : {"411", "432", "716"}) EXPECT_TRUE(MemberSpecialty::takesDetail(code));
  for (const char* code : {"", "701", "433", "41", "4110"})
    EXPECT_FALSE(MemberSpecialty::takesDetail(code)) << code;
}

// The three inputs of the stage rule, in the order stageRule takes them, and whether it applies.
struct RuleCase {
  const char* title;
  const char* committee;
  const char* specialty;
  bool applies;
};

// Title 149 needs committee 123 as well, while 249 passes with 101 and with 123. Both need
// specialty 716: with 249 and 123, the code 411 is refused although it takes a detail of its own.
// Title 150 and an empty title fail even where committee and specialty fit.
TEST(MemberSpecialty, TheStageRuleIsTheTitleTheCommitteeAndTheFieldsOwnSpecialty) {
  const RuleCase cases[] = {
      {"149", "123", "716", true},  {"149", "101", "716", false}, {"249", "101", "716", true},
      {"249", "123", "716", true},  {"249", "123", "701", false}, {"249", "123", "411", false},
      {"150", "123", "716", false}, {"", "123", "716", false},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(MemberSpecialty::stageRule(c.title, c.committee, c.specialty), c.applies)
        << c.title << " " << c.committee << " " << c.specialty;
}

// The arguments of left are the text in the field, the detail held before and whether the stage
// rule applies. A mark can only come from the earlier detail, which is empty here.
TEST(MemberSpecialty, UnderTheRuleTheTextIsCutAndNoStageIsInvented) {
  // The entry starts without a detail: the cut text is stored without a
  // mark, and shown as 初中.
  const MemberDetail first = MemberSpecialty::left(" 数学(高中) ", {}, true);
  // The blanks around the text and the typed stage are both gone, and 高中 has not turned into the
  // mark 1.
  EXPECT_EQ(first.stored(), "数学");
  EXPECT_EQ(MemberSpecialty::shown(first, true), "数学(初中)");
  // Leaving the field again never makes the first character a mark.
  const MemberDetail again = MemberSpecialty::left(MemberSpecialty::shown(first, true), first, true);
  EXPECT_EQ(again.stored(), "数学");
  // This text starts with a digit that is also a mark. Passing the previous detail back in lets
  // the second call keep the 1 as part of the text.
  const MemberDetail digits = MemberSpecialty::left("1号楼课程", {}, true);
  const MemberDetail twice = MemberSpecialty::left(MemberSpecialty::shown(digits, true), digits, true);
  EXPECT_EQ(twice.stored(), "1号楼课程");
}

// Under the rule fromStored splits a leading 1 or 2 off as the mark, and shown turns it into a
// stage behind the text: 1物理 becomes mark 1 with 物理, shown as 物理(高中).
TEST(MemberSpecialty, AStoredMarkIsShownAndKept) {
  const MemberDetail stored = MemberDetail::fromStored("1物理", true);
  EXPECT_EQ(stored.mark, "1");
  EXPECT_EQ(MemberSpecialty::shown(stored, true), "物理(高中)");
  // The stage is cut from the field's text and the mark comes from the earlier detail, so showing
  // and leaving the field gives back the stored form.
  EXPECT_EQ(MemberSpecialty::left("物理(高中)", stored, true).stored(), "1物理");
  EXPECT_EQ(MemberSpecialty::shown(MemberDetail::fromStored("2物理", true), true), "物理(初中)");
  // Outside the rule a detail is what was typed, digits and all.
  EXPECT_EQ(MemberDetail::fromStored("1物理", false).mark, "");
  EXPECT_EQ(MemberSpecialty::shown(MemberDetail::fromStored("1物理", false), false), "1物理");
  // Without the rule the earlier mark 1 is dropped and the bracketed stage stays, as it is then
  // ordinary text.
  EXPECT_EQ(MemberSpecialty::left("物理(高中)", stored, false).stored(), "物理(高中)");
}

// The three codes that decide the panels, and the panel codes expected in their order.
struct PanelCase {
  const char* code1;
  const char* code2;
  const char* code3;
  std::vector<std::string> codes;
};

// A filled first or second code gives panel 01 and a filled third gives 02. With all three blank
// the committee still gets 02, so it is never left without a panel.
TEST(MemberCommittee, PanelsFollowTheThreeCodes) {
  const PanelCase cases[] = {
      {"", "", "245", {"02"}},      {"", "", "", {"02"}},
      {"133", "", "", {"01"}},      {"", "144", "", {"01"}},
      {"123", "", "223", {"01", "02"}},
  };
  for (const PanelCase& c : cases) {
    // The initialiser goes by position: the three codes are the third to fifth values and the
    // title text is the last.
    MemberCommittee m{"999", "x", c.code1, c.code2, c.code3, ""};
    EXPECT_EQ(m.panels().codes(), c.codes) << c.code1 << "/" << c.code2 << "/" << c.code3;
  }
  // The names follow the order of the codes, 高级 for 01 and then 中级 for 02.
  MemberCommittee both{"123", "x", "123", "", "223", ""};
  EXPECT_EQ(both.panels().names(), (std::vector<std::string>{"高级", "中级"}));
}

// Three characters are taken, one is skipped, and so on. What the skipped one is does not matter,
// and a separator after the last code adds no empty title.
TEST(MemberCommittee, TitlesAreThreeCharactersAndASeparatorEach) {
  const auto codes = [](const char* pw) {
    return MemberCommittee{"1", "x", "", "", "", pw}.titleCodes();
  };
  EXPECT_EQ(codes("145,149,150"), (std::vector<std::string>{"145", "149", "150"}));
  EXPECT_EQ(codes("145 149 150 "), (std::vector<std::string>{"145", "149", "150"}));
  // A full-width separator takes one place as a comma does.
  EXPECT_EQ(codes("145、149，150"), (std::vector<std::string>{"145", "149", "150"}));
  EXPECT_TRUE(codes("").empty());
  // The 120 codes run from 100 to 219, more than the list takes. The result stops at kTitles
  // instead of growing with the text.
  std::string many;
  for (int i = 0; i < 120; ++i) many += std::to_string(100 + i) + ",";
  EXPECT_EQ(codes(many.c_str()).size(), MemberCommittees::kTitles);
}

// Googletest builds a new fixture for each test, so each has its own installation and default
// folder settings.
class MemberCommitteeTables : public ::testing::Test {
 protected:
  // Each call opens the table anew through the catalogue, so a test can hand over several tables
  // without sharing one between calls.
  table::Table open(const data::CatalogueTable& t) {
    return data::TableCatalogue::open(inst.places(), folders, t);
  }
  lanshan::testing::Installation inst;
  data::FolderSettings folders;
};

TEST_F(MemberCommitteeTables, TheSampleCommitteesOfferEveryKindOfPanel) {
  const auto committees = MemberCommittees::load(open(data::TableCatalogue::kCmtspecgrp));
  ASSERT_GE(committees.size(), 3u);
  // A set of code lists counts the distinct combinations: 01 alone, 02 alone, and both together.
  std::set<std::vector<std::string>> kinds;
  for (const auto& c : committees) kinds.insert(c.panels().codes());
  EXPECT_EQ(kinds.size(), 3u) << "senior only, intermediate only and both";
  const auto teachers = MemberCommittees::find(open(data::TableCatalogue::kCmtspecgrp), "123");
  // The result is dereferenced below, so the test has to stop here if committee 123 is not found.
  ASSERT_TRUE(teachers);
  const data::CodeList titles = MemberCommittees::titles(*teachers, open(data::TableCatalogue::kProff));
  EXPECT_EQ(titles.codes(), (std::vector<std::string>{"145", "149", "150", "249", "250"}));
  // Positions count from 0, so this is the name of 149, the second title.
  EXPECT_EQ(titles.nameAt(1), "中学高级教师");
}

// The codes 201 and 101 cover the same range, yet its specialties appear once.
TEST_F(MemberCommitteeTables, SpecialtiesAreTheUnionOfTheThreeRangesInTableOrder) {
  // 101 and 201 of SPECGRP.DBF both give 101..149; 209 gives 601..649.
  MemberCommittee c{"777", "x", "201", "209", "101", ""};
  const data::CodeList s = MemberCommittees::specialties(c, open(data::TableCatalogue::kSpecgrp),
                                                         open(data::TableCatalogue::kSpefield));
  EXPECT_EQ(s.codes(), (std::vector<std::string>{"101", "102", "103", "104", "105", "601", "602",
                                                 "603", "604", "605"}));
  // The free entry 432 is added at the end, so ten specialties make eleven choices.
  const data::CodeList first = MemberCommittees::firstSpecialtyList(s);
  EXPECT_EQ(first.codes().back(), "432");
  EXPECT_EQ(first.names().back(), "其他(录入)");
  EXPECT_EQ(first.size(), s.size() + 1);
  // A further specialty may be left out, so this list also opens with an entry whose code is
  // empty: ten specialties make twelve choices.
  const data::CodeList further = MemberCommittees::furtherSpecialtyList(s);
  EXPECT_EQ(further.codes().front(), "");
  EXPECT_EQ(further.names().front(), "（空）");
  EXPECT_EQ(further.names().back(), "其他(录入)");
  EXPECT_EQ(further.size(), s.size() + 2);
}

// Neither 998 nor 997 leads to a range with specialties in it. The first list is still usable,
// because its free entry does not depend on the ranges.
TEST_F(MemberCommitteeTables, CodesThatNoCommitteeHoldsOfferOnlyOtherInput) {
  MemberCommittee c{"888", "x", "998", "", "997", ""};
  const data::CodeList s = MemberCommittees::specialties(c, open(data::TableCatalogue::kSpecgrp),
                                                         open(data::TableCatalogue::kSpefield));
  EXPECT_TRUE(s.empty()) << "the sample holds no specialty that reads as 0";
  EXPECT_EQ(MemberCommittees::firstSpecialtyList(s).names(),
            (std::vector<std::string>{"其他(录入)"}));
}

// An office's own CMTSPECGRP.DBF may hold PWPROFF as text.
TEST(MemberCommitteeOwnTable, TitlesAreReadFromATextFieldAsFromAMemo) {
  // Each field type writes its own file, M.DBF or C.DBF, so the second round does not meet the
  // first one's table.
  lanshan::testing::TempDir dir;
  for (const auto type : {table::FieldType::Character, table::FieldType::Memo}) {
    const auto path = dir.path() / (type == table::FieldType::Memo ? "M.DBF" : "C.DBF");
    {
      // The inner block ends this table's life before find opens the same path again. A dBASE memo
      // field is 10 wide because it holds a block reference, not the text.
      auto t = table::Table::create(
          path, {{"CODE", table::FieldType::Character, 3},
                 {"NAME", table::FieldType::Character, 30},
                 {"CODE1", table::FieldType::Character, 3},
                 {"CODE2", table::FieldType::Character, 3},
                 {"CODE3", table::FieldType::Character, 3},
                 {"PWPROFF", type, type == table::FieldType::Memo ? 10 : 254}});
      auto r = t.blank();
      r.setText("CODE", "133");
      r.setText("NAME", "经济");
      r.setText("CODE1", "133");
      r.setText("PWPROFF", "130,131,180");
      t.append(r);
    }
    // The table is a temporary that is gone after this statement, so the committee must carry its
    // title text itself for titleCodes to work below.
    const auto c = MemberCommittees::find(table::Table::open(path), "133");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->titleCodes(), (std::vector<std::string>{"130", "131", "180"}));
  }
}

}  // namespace
}  // namespace lanshan::evaluation
