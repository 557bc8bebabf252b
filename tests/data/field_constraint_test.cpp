// A field's constraint, declared once: blank, digits, width in GBK bytes,
// a code of its code table, an ID's form; and the applicant's fields as
// their constraints and PERBASE.DBF declare them.
#include "data/field_constraint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/applicant_fields.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"

namespace lanshan::data {
namespace {

// One value and the constraint it is held against; `width` is the field's room in GBK bytes, and
// `fault` is None when the value is acceptable.
struct FaultCase {
  const char* name;
  FieldConstraint constraint;
  const char* value;
  std::size_t width;
  FieldFault fault;
};

// Takes the place of a code table lookup: it knows 01 and 02 of OWNER.DBF and nothing else, so 09
// comes back as UnknownCode. The table name becomes a std::string because comparing two char
// pointers would compare addresses.
bool onlyOwnerCodes(const char* table, std::string_view code) {
  return std::string(table) == "OWNER.DBF" && (code == "01" || code == "02");
}

class FieldFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FieldFaults, FirstFaultOfTheValue) {
  const FaultCase& c = GetParam();
  EXPECT_EQ(faultOf(c.constraint, c.value, c.width, onlyOwnerCodes), c.fault);
}

using In = FieldInput;
using F = FieldFault;
// The third value makes the field required: two blanks in NAME are Missing, while an empty NOTE
// passes. The optional fourth names the code table.
constexpr FieldConstraint kName{"NAME", In::Text, true};
constexpr FieldConstraint kNote{"NOTE", In::Text, false};
constexpr FieldConstraint kPost{"POST", In::Digits, false};
constexpr FieldConstraint kYears{"DAGE", In::DigitsOrBlank, false};
constexpr FieldConstraint kId{"ID", In::Id, true};
constexpr FieldConstraint kOwner{"OWNER", In::Text, true, "OWNER.DBF"};

// Five wide characters take 10 bytes against a width of 8. 000229 in a 15-character ID means 29
// February 1900, a day that year did not have. In 1101011985071500X1 the date is good, but an X
// stands at the 17th character, where the sex digit belongs, and the fault is still IdBirthDate.
INSTANTIATE_TEST_SUITE_P(
    Constraints, FieldFaults,
    ::testing::Values(
        FaultCase{"RequiredBlank", kName, "  ", 8, F::Missing},
        FaultCase{"OptionalBlankHolds", kNote, "", 8, F::None},
        FaultCase{"FourWideCharactersFitEightBytes", kName, "欧阳小明", 8, F::None},
        FaultCase{"FiveWideCharactersDoNot", kName, "欧阳小明明", 8, F::TooWide},
        FaultCase{"NotGbk", kName, "张\xF0\x9F\x98\x80", 8, F::NotGbk},
        FaultCase{"Digits", kPost, "430010", 6, F::None},
        FaultCase{"BlankInsideDigits", kPost, "43 010", 6, F::NotDigits},
        FaultCase{"DigitOrBlank", kYears, " 8", 2, F::None},
        FaultCase{"LetterInDigitsOrBlank", kYears, "8a", 2, F::NotDigits},
        FaultCase{"IdOfEighteen", kId, "110101198507150031", 18, F::None},
        FaultCase{"IdOfFifteen", kId, "110101850715003", 18, F::None},
        FaultCase{"IdOfSixteen", kId, "1101011985071500", 18, F::IdLength},
        FaultCase{"IdOfThirtiethFebruary", kId, "110101198502300031", 18, F::IdBirthDate},
        FaultCase{"IdOfFifteenOnTheLeapDayOf1900", kId, "110101000229003", 18, F::IdBirthDate},
        FaultCase{"IdWithoutSexDigit", kId, "1101011985071500X1", 18, F::IdBirthDate},
        FaultCase{"CodeOfItsTable", kOwner, "02", 2, F::None},
        FaultCase{"CodeNotInItsTable", kOwner, "09", 2, F::UnknownCode}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the lookup argument the code goes unchecked: the 09 that is UnknownCode above passes
// here.
TEST(FieldConstraint, ACodeIsCheckedOnlyAgainstATableGiven) {
  EXPECT_EQ(faultOf(kOwner, "09", 2), F::None);
}

TEST(ApplicantFields, EveryConstraintIsOfAFieldOfPerbaseAndACataloguedCodeTable) {
  std::set<std::string> fields;
  for (const auto& f : Perbase::structure()) fields.insert(f.name);
  std::set<std::string> tables;
  for (const auto& t : TableCatalogue::all()) tables.insert(t.file);
  std::set<std::string_view> seen;
  for (const FieldConstraint& c : ApplicantFields::all()) {
    EXPECT_TRUE(fields.count(std::string(c.name))) << c.name;
    EXPECT_TRUE(seen.insert(c.name).second) << c.name << " twice";
    // A field without a code table holds a null pointer, from which no std::string may be built
    // for the search.
    if (c.codeTable) {
      EXPECT_TRUE(tables.count(c.codeTable)) << c.codeTable;
    }
  }
}

// These calls pass no width, so the 8 bytes of NAME come from the field's own declaration. The ID
// has 17 characters, neither 15 nor 18. Asking for USERID throws instead of giving a default
// constraint.
TEST(ApplicantFields, WhatTheEntryAndTheReceiptAsk) {
  for (const char* required : {"NAME", "ID", "COMPANY", "OWNER", "LEVEL", "SPECGRP", "CLASS",
                               "DSPEC", "NPROFF"})
    EXPECT_TRUE(ApplicantFields::missing(required, " ")) << required;
  EXPECT_FALSE(ApplicantFields::missing("POSITION", ""));
  EXPECT_EQ(ApplicantFields::fault("ID", "11010119850715003"), F::IdLength);
  EXPECT_EQ(ApplicantFields::fault("NAME", "欧阳小明明"), F::TooWide) << "NAME holds 8 bytes";
  EXPECT_EQ(ApplicantFields::fault("DAGE", "1x"), F::NotDigits);
  EXPECT_THROW(ApplicantFields::of("USERID"), std::logic_error);
}

}  // namespace
}  // namespace lanshan::data
