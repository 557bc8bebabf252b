/*
 * Translates between the stored text of a result and the two options, with one shared rule object
 * for each kind of result. shown() decodes and stored() encodes, so a changed encoding has to be
 * changed in both.
 */
#include "evaluation/result_rule.h"

#include "data/code_lists.h"
#include "text/strings.h"

namespace lanshan::evaluation {

const ResultRule& ResultRule::abilityTest() {
  static const ResultRule rule(Kind::Test, "DBRESULT", "DBINPUT", "DBCHECK", "合  格", "不合格");
  return rule;
}

const ResultRule& ResultRule::exceptionalReview() {
  static const ResultRule rule(Kind::Review, "PGRESULT", "PGINPUT", "PGCHECK", "通　过", "未通过");
  return rule;
}

ResultOption ResultRule::shown(std::string_view stored, std::string_view year) const {
  const std::string value = text::trim(stored);
  if (kind_ == Kind::Test) {
    if (value.empty()) return ResultOption::None;
    // In 2021, "2021" gives First, while "2020" and "F" both give Second.
    return value == text::trim(year) ? ResultOption::First : ResultOption::Second;
  }
  switch (data::CodeLists::wholeNumber(value)) {
    case 0:
      return ResultOption::None;
    case 1:
      return ResultOption::First;
    default:
      return ResultOption::Second;
  }
}

std::string ResultRule::stored(ResultOption option, std::string_view year) const {
  switch (option) {
    case ResultOption::None:
      return {};
    case ResultOption::First:
      // The year is trimmed here as in shown(), so a pass just saved compares equal when it is
      // read back.
      return kind_ == Kind::Test ? text::trim(year) : "1";
    case ResultOption::Second:
      return kind_ == Kind::Test ? "F" : "2";
  }
  return {};
}

}  // namespace lanshan::evaluation
