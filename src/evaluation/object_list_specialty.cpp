#include "evaluation/object_list_specialty.h"

#include "evaluation/stage_suffix.h"
#include "text/strings.h"

namespace lanshan::evaluation {
std::string ObjectListSpecialty::text(const ObjectListApplicant& a, const Lookup& lookup) {
  std::string out;
  const std::string dspec = text::trim(a.dspec);
  if (dspec.starts_with("411") || dspec.starts_with("432") || dspec.starts_with("716"))
    out = std::string(a.dspec1);
  if (auto staged =
          StageSuffix::apply(StageRule::teacherTitles(), {a.nproff, {}, a.dspec, a.dspec1}, out))
    out = *staged;
  const bool stageOnly = out.starts_with("(");
  if (!text::trim(out).empty() && !stageOnly) return out;
  const auto name = lookup ? lookup(dspec) : std::nullopt;
  if (name) return stageOnly ? text::trim(*name) + out : *name;
  return stageOnly ? out : std::string("  ");
}

}  // namespace lanshan::evaluation
