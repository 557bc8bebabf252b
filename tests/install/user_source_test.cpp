// The kit's list of users: read and checked line by line before the build
// writes anything.
#include "kit/user_source.h"

#include <gtest/gtest.h>

#include "kit/source_error.h"

namespace lanshan::kit {
namespace {

TEST(UserSource, ReadsCodesNamesPasswordsAndRights) {
  const auto source = UserSource::parse(
      "# comment\n"
      "\n"
      "101|王丽|111111|1\r\n"
      " 1 | 一号 | 7 | 3, 4,5 \n"
      "001|零零一|123|\n"
      "9|全权|999999|1,2,3,4,5,6\n",
      "users.txt");
  ASSERT_EQ(source.users().size(), 4u);
  const auto& u = source.users();
  EXPECT_EQ(u[0].line, 3);
  EXPECT_EQ(u[0].code, "101");
  EXPECT_EQ(u[0].name, "王丽");
  EXPECT_EQ(u[0].password, "111111");
  EXPECT_EQ(u[0].rights, 1);
  EXPECT_EQ(u[1].code, "1");  // trimmed, and another user than "001"
  EXPECT_EQ(u[1].name, "一号");
  // Right n is stored as the bit 1 << (n - 1), so rights 3, 4 and 5 give 4 + 8 + 16 = 28. An empty
  // list gives 0 and all six rights give 63. Blanks around the commas are ignored.
  EXPECT_EQ(u[1].rights, 4 + 8 + 16);
  EXPECT_EQ(u[2].code, "001");
  EXPECT_EQ(u[2].rights, 0);
  EXPECT_EQ(u[3].rights, 63);
}

// The problem is a fragment looked for anywhere in the message, so the rest of the wording may
// change freely.
struct FaultCase {
  const char* name;
  const char* text;
  int line;
  const char* problem;
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class UserSourceFaults : public ::testing::TestWithParam<FaultCase> {};

// Only a SourceError is caught; another exception type would escape and fail the test.
TEST_P(UserSourceFaults, NameTheFileTheLineAndTheProblem) {
  try {
    UserSource::parse(GetParam().text, "demo/users.txt");
    FAIL() << "accepted";
  } catch (const SourceError& e) {
    EXPECT_EQ(e.file(), "demo/users.txt");
    EXPECT_EQ(e.line(), GetParam().line);
    EXPECT_NE(std::string(e.what()).find(GetParam().problem), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    UserSource, UserSourceFaults,
    ::testing::Values(
        FaultCase{"three_values", "1|甲|1|1\n2|乙|2\n", 2, "code|name|password|rights"},
        FaultCase{"five_values", "1|甲|1|1|x\n", 1, "code|name|password|rights"},
        FaultCase{"code_of_four_digits", "1234|甲|1|1\n", 1, "not 1 to 3 digits"},
        FaultCase{"code_with_a_letter", "1a|甲|1|1\n", 1, "not 1 to 3 digits"},
        FaultCase{"administrator_code", "000|甲|1|1\n", 1, "administrator"},
        FaultCase{"code_twice", "7|甲|1|1\n# x\n7|乙|2|2\n", 3, "given twice"},
        FaultCase{"empty_name", "7||1|1\n", 1, "name is empty"},
        FaultCase{"name_too_wide", "7|张王李赵钱|1|1\n", 1, "10 bytes wide"},
        FaultCase{"name_not_gbk", "7|\xF0\x9F\x98\x80|1|1\n", 1, "GBK"},
        FaultCase{"password_of_seven_digits", "7|甲|1234567|1\n", 1, "1 to 6 digits"},
        FaultCase{"password_with_a_letter", "7|甲|12a|1\n", 1, "1 to 6 digits"},
        FaultCase{"empty_password", "7|甲||1\n", 1, "1 to 6 digits"},
        FaultCase{"right_seven", "7|甲|1|1,7\n", 1, "\"7\" is not a right"},
        FaultCase{"right_zero", "7|甲|1|0\n", 1, "\"0\" is not a right"},
        FaultCase{"right_twice", "7|甲|1|2,2\n", 1, "right 2 is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::kit
