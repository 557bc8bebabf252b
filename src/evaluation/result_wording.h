#pragma once
// How the navigators and the printed lists word a stored result. Each form
// and print has its own wording of the same values, so the wording is a
// value: a test of when a stored ability-test result is a pass, and the
// texts for a pass, a failure and no result.
//
// The ability test (DBRESULT): a pass is worded as the trimmed year
// followed by the pass text ("年合格" or "合格"), "F" as "不合格", anything
// else as the wording's empty text. The exceptional review and the vote
// (PGRESULT, TPRESULT): "1" and "2" as the wording's two verdicts, anything
// else as its empty text.
#include <string>
#include <string_view>

namespace lanshan::evaluation {

class ResultWording {
 public:
  // Whether a trimmed ability-test result counts as a pass of a year.
  using PassTest = bool (*)(std::string_view trimmed);
  // A pass is any value of four characters, whatever its digits.
  static bool fourCharacters(std::string_view trimmed);

  static ResultWording test(PassTest pass, std::string passText, std::string noneText);
  static ResultWording verdict(std::string passed, std::string failed, std::string noneText);

  // The vote navigators: "测试成绩" ("2021年合格", "不合格", "　无　") and
  // "破格结论" ("通　过", "未通过", "　无　"); the audit's "评审结论" is
  // blank without a vote result.
  static ResultWording navigatorTest();
  static ResultWording navigatorReview();
  static ResultWording auditVote();
  // The vote ballot and the results overview: "2021合格", "不合格", " ".
  static ResultWording ballotTest();
  // The comprehensive tables and the passed list: "2021年合格", "不合格", " ".
  static ResultWording tableTest();
  // Every printed verdict: "通过", "未通过", " ".
  static ResultWording printedVerdict();

  std::string words(std::string_view stored) const;

 private:
  enum class Kind { Test, Verdict };
  ResultWording(Kind kind, PassTest pass, std::string first, std::string second,
                std::string none)
      : kind_(kind),
        pass_(pass),
        first_(std::move(first)),
        second_(std::move(second)),
        none_(std::move(none)) {}
  Kind kind_;
  PassTest pass_;
  std::string first_;   // the pass text after the year, or the pass verdict
  std::string second_;  // the failure
  std::string none_;
};

}  // namespace lanshan::evaluation
