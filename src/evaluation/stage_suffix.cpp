#include "evaluation/stage_suffix.h"

#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

bool beginsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

StageRule StageRule::teacherTitles() {
  return {[](std::string_view nproff, std::string_view) {
    return beginsWith(nproff, "149") || beginsWith(nproff, "249");
  }};
}

std::string StageSuffix::of(std::string_view dspec1) {
  if (beginsWith(dspec1, "1")) return "(高中)";
  if (beginsWith(dspec1, "2")) return "(初中)";
  return {};
}

std::optional<std::string> StageSuffix::apply(const StageRule& rule,
                                              const StageApplicant& applicant,
                                              std::string_view text) {
  if (!rule.applies || !rule.applies(applicant.nproff, applicant.committee)) return std::nullopt;
  const std::string stage = of(applicant.dspec1);
  if (stage.empty()) return std::nullopt;
  std::string base(text);
  if (text::trim(applicant.dspec) == "716") base = std::string(applicant.dspec1.substr(1));
  return text::trim(base) + stage;
}

}  // namespace lanshan::evaluation
