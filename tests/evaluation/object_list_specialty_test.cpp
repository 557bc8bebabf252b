// The specialty text of the object list of the ability test.
#include "evaluation/object_list_specialty.h"

#include <gtest/gtest.h>

namespace lanshan::evaluation {
namespace {

// The name lookup handed to text. It knows two codes, and any other, such as 999 below, gives no
// value and so tests the missing name.
std::optional<std::string> names(std::string_view code) {
  if (code == "103") return std::string("建筑工程");
  if (code == "716") return std::string("其他学科（需填写）");
  return std::nullopt;
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct SpecialtyCase {
  const char* name;
  ObjectListApplicant applicant;
  const char* text;
};

class Specialty : public ::testing::TestWithParam<SpecialtyCase> {};

TEST_P(Specialty, Text) {
  const SpecialtyCase& c = GetParam();
  EXPECT_EQ(ObjectListSpecialty::text(c.applicant, names), c.text);
}

// An applicant is the specialty, its detail and the title. A stage appears only with title 149 or
// 249. For 716 the leading mark is dropped from the detail, while 411 and 432 keep theirs, as in
// 2数学(初中).
INSTANTIATE_TEST_SUITE_P(
    Cases, Specialty,
    ::testing::Values(
        SpecialtyCase{"Subject716OfASeniorSchoolTeacher", {"716", "1物理", "149"}, "物理(高中)"},
        SpecialtyCase{
            "NamedSpecialtyOfAJuniorSchoolTeacher", {"103", "2", "249"}, "建筑工程(初中)"},
        SpecialtyCase{"Free432WithAnotherTitle", {"432", "数控技术", "301"}, "数控技术"},
        SpecialtyCase{"Free411KeepsItsQualifier", {"411", "1园林", "301"}, "1园林"},
        SpecialtyCase{"NamedSpecialty", {"103", "", "301"}, "建筑工程"},
        SpecialtyCase{"MissingSpecialtyIsTwoBlanks", {"999", "", "301"}, "  "},
        SpecialtyCase{"MissingSpecialtyKeepsTheStageAlone", {"999", "2", "249"}, "(初中)"},
        SpecialtyCase{"Blank716QualifierLooksTheNameUp", {"716", "", "301"}, "其他学科（需填写）"},
        SpecialtyCase{"Free432OfATeacherTakesTheStage", {"432", "2数学", "249"}, "2数学(初中)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::evaluation
