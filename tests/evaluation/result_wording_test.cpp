// Every wording of a stored result, per form and print, in one table.
#include "evaluation/result_wording.h"

#include <gtest/gtest.h>

namespace lanshan::evaluation {
namespace {

// Runs each wording over sample stored values and compares the text exactly, blanks and full-width
// spaces included. The same blank value reads differently by place: 无 between full-width spaces,
// an empty string, a single space, or a text passed in by the caller. This predicate is the pass
// test handed to the rows with a wording of their own, which show that the condition and the texts
// can both be parameters.
bool beginsTwenty(std::string_view trimmed) { return trimmed.starts_with("20"); }

struct WordingCase {
  const char* name;
  // Held by value, so a row can carry a wording built on the spot from parameters as easily as a
  // fixed one.
  ResultWording wording;
  // May have blanks on either side, as in "F   " and " 2021", which must not change the wording.
  const char* stored;
  const char* words;
};

class Wording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(Wording, WordsTheStoredResult) {
  const WordingCase& c = GetParam();
  EXPECT_EQ(c.wording.words(c.stored), c.words);
}

// The full-width space U+3000 is spelled as its three UTF-8 bytes, so it cannot be mistaken for an
// ordinary blank. 无 can follow the last escape directly because it is not a hex digit and cannot
// extend it.
const char* const kNone = "\xE3\x80\x80无\xE3\x80\x80";
const char* const kPassed = "通\xE3\x80\x80过";

// The navigators judge a pass by length after trimming: "1999" has four characters and passes, "21
// " is left with two and gives 无, and " 2021" has four once its leading blank is gone. A pass test
// of its own can be stricter, so beginsTwenty refuses the same "1999" and the blank text is shown.
// For a year the ballot leaves out 年, where the tables print it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Wording,
    ::testing::Values(
        // the navigators' "测试成绩"
        WordingCase{"NavigatorYear", ResultWording::navigatorTest(), "2021", "2021年合格"},
        WordingCase{"NavigatorAnyFourCharacters", ResultWording::navigatorTest(), "1999",
                    "1999年合格"},
        WordingCase{"NavigatorFailed", ResultWording::navigatorTest(), "F   ", "不合格"},
        WordingCase{"NavigatorBlank", ResultWording::navigatorTest(), "    ", kNone},
        WordingCase{"NavigatorShortValue", ResultWording::navigatorTest(), "21  ", kNone},
        WordingCase{"NavigatorLeadingBlank", ResultWording::navigatorTest(), " 2021", "2021年合格"},
        // the navigators' "破格结论"
        WordingCase{"ReviewPassed", ResultWording::navigatorReview(), "1", kPassed},
        WordingCase{"ReviewFailed", ResultWording::navigatorReview(), "2", "未通过"},
        WordingCase{"ReviewBlank", ResultWording::navigatorReview(), " ", kNone},
        WordingCase{"ReviewOtherValue", ResultWording::navigatorReview(), "3", kNone},
        // the audit's "评审结论"
        WordingCase{"AuditPassed", ResultWording::auditVote(), "1", kPassed},
        WordingCase{"AuditFailed", ResultWording::auditVote(), "2", "未通过"},
        WordingCase{"AuditBlank", ResultWording::auditVote(), " ", ""},
        // the ballot and the overview
        WordingCase{"BallotYear", ResultWording::ballotTest(), "2020", "2020合格"},
        WordingCase{"BallotFailed", ResultWording::ballotTest(), "F", "不合格"},
        WordingCase{"BallotBlank", ResultWording::ballotTest(), "", " "},
        // the comprehensive tables and the passed list
        WordingCase{"TableYear", ResultWording::tableTest(), "2019", "2019年合格"},
        WordingCase{"TableFailed", ResultWording::tableTest(), "F", "不合格"},
        WordingCase{"TableBlank", ResultWording::tableTest(), "  ", " "},
        // printed verdicts
        WordingCase{"PrintedPassed", ResultWording::printedVerdict(), "1", "通过"},
        WordingCase{"PrintedFailed", ResultWording::printedVerdict(), "2", "未通过"},
        WordingCase{"PrintedBlank", ResultWording::printedVerdict(), "", " "},
        // a wording of its own: pass test and texts as parameters
        WordingCase{"OwnPassTest", ResultWording::test(beginsTwenty, "年合格", " "), "2021",
                    "2021年合格"},
        WordingCase{"OwnPassTestRefuses", ResultWording::test(beginsTwenty, "年合格", " "), "1999",
                    " "},
        WordingCase{"OwnVerdicts", ResultWording::verdict("是", "否", "-"), "2", "否"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::evaluation
