// The rules of SUBCOMP and SUBCOMPC over the list an installation administers.
#include "admin/subordinate_unit_store.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "admin/subordinate_units_fixture.h"
#include "support/forked.h"

namespace lanshan::admin {
namespace {

using Kind = UnitOutcome::Kind;

class UnitStoreTest : public SubordinateUnitsTest {
 protected:
  // Gives the login state and the store the same unit code, so one test can build stores for
  // several levels. The store receives places and folders but no open table, and rows that a test
  // adds through tables afterwards show up in its next answer.
  SubordinateUnitStore store(const std::string& own = "810") {
    state_.mycompcode = own;
    return SubordinateUnitStore(inst_.places(), state_.folders, own);
  }
};

// The own code decides both the list and the leading digits of new unit codes. 810000 and
// 810000123 have zeros in digits four to six, so they count as the district 810, while 810003004
// is cut back to its department 810003.
TEST_F(UnitStoreTest, TheListFollowsTheLevelOneTest) {
  struct Case {
    const char* own;
    data::SubordinateList list;
    const char* parent;
  };
  for (const Case& c : {Case{"810", data::SubordinateList::Subcomp, "810"},
                        Case{"810000", data::SubordinateList::Subcomp, "810"},
                        Case{"810000123", data::SubordinateList::Subcomp, "810"},
                        Case{"810003", data::SubordinateList::Ssubcomp, "810003"},
                        Case{"810003004", data::SubordinateList::Ssubcomp, "810003"}}) {
    EXPECT_EQ(administeredList(c.own), c.list) << c.own;
    EXPECT_EQ(store(c.own).parentPart(), c.parent) << c.own;
  }
}

// The proposal comes from the record appended last, not from the highest code. After 007 it is
// 008, and after a later 005 it falls back to 006.
TEST_F(UnitStoreTest, ProposalsFollowTheLastRecord) {
  auto s = store();
  EXPECT_EQ(s.proposal(), "001") << "an empty list";
  auto added = s.add("007", "东城区卫生局");
  ASSERT_EQ(added.kind, Kind::Done) << added.message;
  EXPECT_EQ(added.proposal, "008");
  EXPECT_EQ(s.add("005", "东城区教育局").proposal, "006");
  EXPECT_EQ(s.proposal(), "006") << "the last record's own part, whatever the highest is";
  EXPECT_EQ(tables.rows("SUBCOMP.DBF"),
            (std::vector<std::string>{"810007|东城区卫生局", "810005|东城区教育局"}));
  // After 999, the lowest own part not yet taken.
  tables.addUnit("SUBCOMP.DBF", "810001", "甲");
  // With 999 in the last record there is no next three-digit part, so the search starts again from
  // the bottom. 001, 005, 007 and 999 are taken, which leaves 002 as the lowest free part.
  tables.addUnit("SUBCOMP.DBF", "810999", "乙");
  EXPECT_EQ(s.proposal(), "002");
  // The same wrap applies when the part is passed in rather than read from the last record.
  EXPECT_EQ(s.nextOwnPart("999"), "002");
}

TEST_F(UnitStoreTest, AdditionsAreRefusedInTheirOrder) {
  auto s = store();
  ASSERT_EQ(s.add("007", "东城区卫生局").kind, Kind::Done);
  struct Case {
    const char* code;
    const char* name;
    Kind kind;
    const char* message;
  };
  // The first two rows fix the order of the checks. A taken code is reported before a taken name
  // and even before an empty name, so moving the completeness check to the front would change the
  // second message. The third row shows that names are compared without their outer blanks.
  for (const Case& c : {
           Case{"007", "东城区卫生局", Kind::Refused, "该代码已存在，请重新编码！"},
           Case{"007", "", Kind::Refused, "该代码已存在，请重新编码！"},
           Case{"008", " 东城区卫生局 ", Kind::Refused, "该部门(单位)已存在！"},
           Case{"7", "东城区文化局", Kind::Incomplete, "部门(单位)的信息不完整！"},
           Case{"", "东城区文化局", Kind::Incomplete, "部门(单位)的信息不完整！"},
           Case{"008", "  ", Kind::Incomplete, "部门(单位)的信息不完整！"},
           // The parent's own code, reached without entering the name field.
           Case{"000", "东城区文化局", Kind::Refused, "代码不能全为零！"},
       }) {
    const auto out = s.add(c.code, c.name);
    EXPECT_EQ(out.kind, c.kind) << c.code << "/" << c.name;
    EXPECT_EQ(out.message, c.message) << c.code << "/" << c.name;
  }
  EXPECT_EQ(tables.rows("SUBCOMP.DBF").size(), 1u) << "a refused entry writes nothing";
  // A unit below a department: the parent is the department's six digits.
  auto below = store("810003");
  // The stored code is the parent 810003 followed by the own part 001, and the name loses its
  // outer blanks on the way into the table.
  ASSERT_EQ(below.add("001", " 东城一中 ").kind, Kind::Done);
  EXPECT_EQ(tables.rows("SSUBCOMP.DBF"), std::vector<std::string>{"810003001|东城一中"});
}

TEST_F(UnitStoreTest, FiveOperatorsAddingOneCodeStoreItOnce) {
  auto s = store();
  // The names differ, so the code is the one thing the five additions can collide on. Each outcome
  // is reduced to a number: 0 for stored, 1 for refused as a taken code, 2 for anything else. One
  // 0 and four 1s add up to five, which rules out a 2.
  const auto codes = lanshan::testing::runTogether(5, [&](int i) {
    const auto out = s.add("007", "单位" + std::to_string(i));
    return out.kind == Kind::Done ? 0 : out.message == "该代码已存在，请重新编码！" ? 1 : 2;
  });
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 0), 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 4) << "the others are told the code is taken";
  EXPECT_EQ(tables.rows("SUBCOMP.DBF").size(), 1u);
}

TEST_F(UnitStoreTest, TheNameFieldWantsACodeThatIsNotZero) {
  EXPECT_EQ(SubordinateUnitStore::nameEntryRefusal(""), "请先输入代码！\n（如：“001”）");
  EXPECT_EQ(SubordinateUnitStore::nameEntryRefusal("000"), "代码不能全为零！");
  // A single zero gets the message about zeros, not one about a missing digit, so this check does
  // not ask for three digits. A code that is too short is refused later, when the unit is added or
  // modified.
  EXPECT_EQ(SubordinateUnitStore::nameEntryRefusal("0"), "代码不能全为零！");
  EXPECT_EQ(SubordinateUnitStore::nameEntryRefusal("010"), std::nullopt);
}

TEST_F(UnitStoreTest, Modifications) {
  tables.addUnit("SUBCOMP.DBF", "810001", "东城区卫生局");
  tables.addUnit("SUBCOMP.DBF", "810002", "东城区教育局");
  auto s = store();
  const auto units = s.units();
  ASSERT_EQ(units.size(), 2u);
  // This copy keeps the code and name as they were read. It serves as the valid choice for the
  // first changes and as the outdated one at the end of the test.
  const auto first = units[0];
  const std::string before = bytesOf(tables.code("SUBCOMP.DBF"));

  EXPECT_EQ(s.modify(first, "001", "东城区卫生局").kind, Kind::Unchanged);
  EXPECT_EQ(bytesOf(tables.code("SUBCOMP.DBF")), before) << "nothing written";
  // The unit's own row does not count as a duplicate: keeping 001 was accepted above, while 002 is
  // held by the other row and is refused.
  EXPECT_EQ(s.modify(first, "002", "东城区卫生局").message, "该代码已存在，请重新编码！");
  EXPECT_EQ(s.modify(first, "001", "东城区教育局").message, "该部门(单位)已存在！");
  for (const char* part : {"1", "01"}) {
    const auto out = s.modify(first, part, "东城区卫生局");
    EXPECT_EQ(out.kind, Kind::Incomplete) << part;
    EXPECT_EQ(out.message, "部门(单位)的信息不完整！") << part;
  }
  EXPECT_EQ(s.modify(first, "001", "").kind, Kind::Incomplete);
  EXPECT_EQ(s.modify(first, "000", "东城区卫生局").message, "代码不能全为零！");
  EXPECT_EQ(bytesOf(tables.code("SUBCOMP.DBF")), before) << "a refused change writes nothing";

  ASSERT_EQ(s.modify(first, "001", " 东城区卫生健康委 ").kind, Kind::Done);
  EXPECT_EQ(tables.rows("SUBCOMP.DBF")[0], "810001|东城区卫生健康委");
  // The unit has to be read again after its name changed, because a modification carries the unit
  // as the operator saw it and is refused when the record no longer matches.
  const auto renamed = s.units()[0];
  ASSERT_EQ(s.modify(renamed, "009", "东城区卫生健康委").kind, Kind::Done);
  EXPECT_EQ(tables.rows("SUBCOMP.DBF"),
            (std::vector<std::string>{"810009|东城区卫生健康委", "810002|东城区教育局"}));
  // The unit the operator chose is no longer the one at its record number.
  const auto out = s.modify(first, "001", "别的名字");
  EXPECT_EQ(out.kind, Kind::Failed);
  EXPECT_EQ(out.message, "该部门(单位)已被删除或改变，请重新选择！");
}

TEST_F(UnitStoreTest, DeletionAsksThenPacks) {
  tables.addUnit("SUBCOMP.DBF", "810001", "东城区卫生局");
  tables.addUnit("SUBCOMP.DBF", "810002", "东城区教育局");
  auto s = store();
  std::string asked;
  const auto second = s.units()[1];
  // The question reaches the caller through the callback, whose answer decides the outcome. False
  // gives Cancelled and leaves both rows in place.
  EXPECT_EQ(s.remove(second, [&](const std::string& q) {
              asked = q;
              return false;
            }).kind,
            Kind::Cancelled);
  EXPECT_EQ(asked, "确实要删除\"东城区教育局\"的信息吗?");
  EXPECT_EQ(tables.rows("SUBCOMP.DBF").size(), 2u);
  ASSERT_EQ(s.remove(s.units()[0], [](const std::string&) { return true; }).kind, Kind::Done);
  auto t = table::Table::open(tables.code("SUBCOMP.DBF"));
  EXPECT_EQ(t.recordCount(), 1u) << "packed: a row's position is its record number";
  EXPECT_EQ(s.units()[0].recno, 1u);
  EXPECT_EQ(tables.rows("SUBCOMP.DBF"), std::vector<std::string>{"810002|东城区教育局"});
  // Held open elsewhere: the engine's refusal, and nothing deleted.
  {
    auto other = table::Table::open(tables.code("SUBCOMP.DBF"));
    // The confirmation says yes here, so the failure can come only from the table being in use.
    // The text is searched for the file name alone, since the rest of the wording belongs to the
    // engine.
    const auto busy = s.remove(s.units()[0], [](const std::string&) { return true; });
    EXPECT_EQ(busy.kind, Kind::Failed);
    EXPECT_NE(busy.message.find("SUBCOMP.DBF"), std::string::npos) << busy.message;
  }
  EXPECT_EQ(tables.rows("SUBCOMP.DBF").size(), 1u);
}

}  // namespace
}  // namespace lanshan::admin
