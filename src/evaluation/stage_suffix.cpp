/*
 * Adds the school stage to a printed specialty when a rule, passed in as a function, accepts the
 * applicant. apply() tests the rule first, then gets the stage from of(), and only then builds the
 * text.
 */
#include "evaluation/stage_suffix.h"

#include "text/strings.h"

namespace lanshan::evaluation {
StageRule StageRule::teacherTitles() {
  return {[](std::string_view nproff, std::string_view) {
    // The prefix is compared untrimmed, so a title with a leading blank does not match.
    return nproff.starts_with("149") || nproff.starts_with("249");
  }};
}

StageRule StageRule::comprehensiveTables() {
  return {[](std::string_view nproff, std::string_view committee) {
    const std::string title = text::trim(nproff);
    return (title == "149" && text::trim(committee) == "123") || title == "249";
  }};
}

std::string StageSuffix::of(std::string_view dspec1) {
  if (dspec1.starts_with("1")) return "(高中)";
  if (dspec1.starts_with("2")) return "(初中)";
  return {};
}

std::optional<std::string> StageSuffix::apply(const StageRule& rule,
                                              const StageApplicant& applicant,
                                              std::string_view text) {
  // An empty function would throw when called, so a rule without a test counts as not applying.
  if (!rule.applies || !rule.applies(applicant.nproff, applicant.committee)) return std::nullopt;
  const std::string stage = of(applicant.dspec1);
  if (stage.empty()) return std::nullopt;
  std::string base(text);
  // A qualifier "1语文" gives "语文(高中)". Dropping one character is in range because a stage was
  // found, so the qualifier is not empty.
  if (text::trim(applicant.dspec) == "716") base = std::string(applicant.dspec1.substr(1));
  return text::trim(base) + stage;
}

}  // namespace lanshan::evaluation
