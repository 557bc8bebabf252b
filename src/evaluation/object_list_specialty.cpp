/*
 * Chooses the specialty text in steps: a qualifier for certain codes, then a school stage, then
 * the looked-up name.
 */
#include "evaluation/object_list_specialty.h"

#include "evaluation/stage_suffix.h"
#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

bool beginsWith(std::string_view s, std::string_view prefix) {
  // A string shorter than the prefix compares unequal, so "41" does not match "411".
  return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string ObjectListSpecialty::text(const ObjectListApplicant& a, const Lookup& lookup) {
  std::string out;
  const std::string dspec = text::trim(a.dspec);
  if (beginsWith(dspec, "411") || beginsWith(dspec, "432") || beginsWith(dspec, "716"))
    out = std::string(a.dspec1);
  if (auto staged =
          StageSuffix::apply(StageRule::teacherTitles(), {a.nproff, {}, a.dspec, a.dspec1}, out))
    out = *staged;
  // An opening bracket marks text that still needs the specialty's name before it: name "A" and
  // stage "(B)" print as "A(B)".
  const bool stageOnly = beginsWith(out, "(");
  if (!text::trim(out).empty() && !stageOnly) return out;
  const auto name = lookup ? lookup(dspec) : std::nullopt;
  if (name) return stageOnly ? text::trim(*name) + out : *name;
  return stageOnly ? out : std::string("  ");
}

}  // namespace lanshan::evaluation
