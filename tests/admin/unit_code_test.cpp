/*
 * Checks the functions that derive a unit's level and lists from its code, match list rows to a
 * stored code and validate the own-unit form. Two parameterised suites run their tables of cases
 * through one short body each, and the plain tests after them cover the error lines, the postcode
 * and the row lookup. No installation or table is opened, so the cases share no state and can run
 * in any order.
 */
#include <gtest/gtest.h>

#include "admin/own_unit_checks.h"
#include "admin/unit_code.h"

namespace lanshan::admin {
namespace {

struct ShapeCase {
  const char* name;
  const char* code;
  bool levelOne;
  UnitList login;
  UnitList modify;
};

class UnitCodeShape : public ::testing::TestWithParam<ShapeCase> {};

// The login and the modification form choose their lists by different rules, so both are checked
// for each code. 724000000 is level one and modifies from Compname, yet logs in from Ssubcomp.
// Codes of an unusable length give None at login but Ssubcomp for modification.
TEST_P(UnitCodeShape, LevelAndLists) {
  const auto& c = GetParam();
  EXPECT_EQ(isLevelOne(c.code), c.levelOne);
  EXPECT_EQ(loginUnitList(c.code), c.login);
  EXPECT_EQ(modifyUnitList(c.code), c.modify);
}

// Zeros in digits four to six make a longer code level one, as in 7240001. 7240 and 72400 end
// before the sixth digit and do not qualify, although the bare 724 does. Trailing blanks do not
// count towards the length.
INSTANTIATE_TEST_SUITE_P(
    Codes, UnitCodeShape,
    ::testing::Values(
        ShapeCase{"District", "724", true, UnitList::Compname, UnitList::Compname},
        ShapeCase{"DistrictPadded", "724      ", true, UnitList::Compname, UnitList::Compname},
        ShapeCase{"DistrictAsSix", "724000", true, UnitList::Compname, UnitList::Compname},
        ShapeCase{"DistrictAsNine", "724000000", true, UnitList::Ssubcomp, UnitList::Compname},
        ShapeCase{"Department", "724001", false, UnitList::Subcomp, UnitList::Subcomp},
        ShapeCase{"UnitUnderDepartment", "724001002", false, UnitList::Ssubcomp,
                  UnitList::Ssubcomp},
        ShapeCase{"NineWithOwnZero", "724001000", false, UnitList::Ssubcomp, UnitList::Ssubcomp},
        ShapeCase{"Empty", "", false, UnitList::None, UnitList::Ssubcomp},
        ShapeCase{"TwoDigits", "72", false, UnitList::None, UnitList::Ssubcomp},
        ShapeCase{"FourDigitsZero", "7240", false, UnitList::None, UnitList::Ssubcomp},
        ShapeCase{"SevenWithZeros", "7240001", true, UnitList::Compname, UnitList::Compname},
        ShapeCase{"FiveDigits", "72400", false, UnitList::None, UnitList::Ssubcomp}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  const char* row;
  const char* own;
  bool fits;
};

class UnitRowFit : public ::testing::TestWithParam<FitCase> {};

// The direction matters: row 724 fits the own code 724000, but row 724001 does not fit 724. A
// blank row must be rejected explicitly, because once trimmed it would be a leading part of any
// code.
TEST_P(UnitRowFit, RowCodeIsTheLeadingPartOfTheOwnCode) {
  EXPECT_EQ(rowFitsCode(GetParam().row, GetParam().own), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnitRowFit,
                         ::testing::Values(FitCase{"Same", "724", "724", true},
                                           FitCase{"SixDigitForm", "724", "724000", true},
                                           FitCase{"Other", "725", "724000", false},
                                           FitCase{"Longer", "724001", "724", false},
                                           FitCase{"BlankRow", "   ", "724", false},
                                           FitCase{"Padded", "724001   ", "724001002", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OwnUnitChecks, EveryFailureInOrder) {
  const auto lines = ownUnitErrors({}, OwnUnitKind::Entry);
  EXPECT_EQ(lines, (std::vector<std::string>{"主管部门没有选择，请选择！", "地址没有输入，请输入！",
                                             "邮政编码没有输入，请输入！", "联系电话没有输入，请输入！",
                                             "联系人没有输入，请输入！"}));
  EXPECT_EQ(joinErrorLines({"a", "b"}), "a\rb");
  // The kind changes the wording of the first line, and a phone number made of one blank counts as
  // not entered. The other fields are filled, so two lines remain.
  const auto modify = ownUnitErrors({false, "x", "430000", " ", "y"}, OwnUnitKind::Modification);
  EXPECT_EQ(modify, (std::vector<std::string>{"部门(单位)没有选择，请选择！", "联系电话没有输入，请输入！"}));
  EXPECT_TRUE(ownUnitErrors({true, "x", "430000", "1", "y"}, OwnUnitKind::Entry).empty());
}

TEST(OwnUnitChecks, PostcodeNeedsSixDigits) {
  EXPECT_TRUE(postcodeComplete("430000"));
  EXPECT_TRUE(postcodeComplete(" 430000 "));
  EXPECT_FALSE(postcodeComplete("43000"));
  EXPECT_FALSE(postcodeComplete(""));
  // Six characters are not enough: the blank inside leaves five digits. Outer blanks are trimmed
  // before the check.
  EXPECT_FALSE(postcodeComplete("43 000"));
}

TEST(OwnUnitChecks, RowForStoredCode) {
  const std::vector<UnitRow> rows{{"701", "东城区"}, {"724", "市卫生局"}, {"808", "东郊区"}};
  // The result is a zero-based index. 724 is the leading part of 724000, so the second row answers
  // with 1, and -1 means that no row fits.
  EXPECT_EQ(rowForCode(rows, "724000"), 1);
  EXPECT_EQ(rowForCode(rows, "808"), 2);
  EXPECT_EQ(rowForCode(rows, "999"), -1);
}

}  // namespace
}  // namespace lanshan::admin
