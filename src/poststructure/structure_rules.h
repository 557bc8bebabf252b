#pragma once
// The tests a post-structure record must pass to be stored as correct:
// the date, the head counts, the level rules of each series (staff
// appointed above their qualification are allowed only as far as staff
// qualified at a higher level are appointed lower, the surplus carried
// from 正高 through 副高 and 中级 to 初级) and the plausibility of the head
// counts, which the operator may override (the record is then stored as
// not correct). Only the first failure is reported.
#include <optional>
#include <string>
#include <vector>

#include "poststructure/structure_record.h"

namespace lanshan::poststructure {

// Where the focus goes after a failed test.
enum class RuleFocus { Year, Pcount1, Pcount2, Pcount3, GridTopLeft };

struct RuleFailure {
  std::string message;
  RuleFocus focus;
};

struct StructureRules {
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kBadDate = "填报日期填写不正确，不能存盘！";
  static const char* doubtfulQuestion();
  static constexpr const char* kStoredAsWrong = "由于数据有错误, 存盘后数据将不能上报！";

  // The level rules of one series (figures c1 … c13 in series[0..12]);
  // nullopt when they hold.
  static std::optional<std::string> levelFault(const SeriesFigures& c, const std::string& seriesName);
  // Tests 1 to 3 in order: the date typed (`dateValid`), the head counts,
  // the level rules series by series (`names` the trimmed series names).
  static std::optional<RuleFailure> firstFailure(const StructureRecord& r, bool dateValid,
                                                 const std::vector<std::string>& names);
  // Test 4: the specialist count below the qualified staff of all series,
  // or above the staff employed.
  static bool doubtful(const StructureRecord& r);
};

}  // namespace lanshan::poststructure
