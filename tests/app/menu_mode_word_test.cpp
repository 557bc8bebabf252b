#include "app/menu_mode_word.h"

#include <gtest/gtest.h>

#include <string>

using lanshan::app::modeWordMeans;

namespace {

struct ModeCase {
  std::string form;
  std::string given;
  std::string meaning;
  bool means;
};

class ModeWord : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeWord, MatchesByItsBeginningExceptZhbCombosExactWords) {
  const ModeCase& c = GetParam();
  EXPECT_EQ(modeWordMeans(c.form, c.given, c.meaning), c.means)
      << c.form << " " << c.given << " as " << c.meaning;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ModeWord,
    ::testing::Values(
        // By the beginning: longer words act as the word they begin with.
        ModeCase{"PGPY_COMBO", "PRINTT", "PRINT", true},
        ModeCase{"CMT_COMBO", "INPUT2", "INPUT", true},
        ModeCase{"DB_COMBO", "INPUT", "INPUT", true},
        ModeCase{"DB_COMBO", "INPUT", "CHECK", false},
        ModeCase{"F_COMBO", "PRINT1", "PRINT2", false},
        ModeCase{"F_COMBO", "DEL_FIRST_ONE", "DELETE", false},
        ModeCase{"F_COMBO", "PRINT", "PRINT1", false},  // shorter never acts as longer
        ModeCase{"F_COMBO", "", "MODIFY", false},
        // The same word on another form is matched by its beginning.
        ModeCase{"PS_COMBO", "PSB", "PS", true},
        // ZHB_COMBO tells PS, PSB and ZC_PRINT apart exactly.
        ModeCase{"ZHB_COMBO", "PSB", "PS", false},
        ModeCase{"ZHB_COMBO", "PS", "PS", true},
        ModeCase{"ZHB_COMBO", "PSB", "PSB", true},
        ModeCase{"ZHB_COMBO", "PS", "PSB", false},
        ModeCase{"ZHB_COMBO", "ZC_PRINT", "ZC_PRINT", true},
        ModeCase{"ZHB_COMBO", "ZC_PRINTX", "ZC_PRINT", false},
        // Its other words keep the ordinary rule.
        ModeCase{"ZHB_COMBO", "PGPY", "PGPY", true},
        ModeCase{"ZHB_COMBO", "PGPYX", "PGPY", true}));

}  // namespace
