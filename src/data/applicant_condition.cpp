/*
 * Collects prefix tests and a numbering choice, then turns them into one predicate over table
 * records. Fields and texts are resolved in over(), so a missing field is refused before a record
 * is tested. The predicate keeps its own matches and numbering, and later changes to the condition
 * do not reach it.
 */
#include "data/applicant_condition.h"

#include <algorithm>
#include <utility>

#include "table/failures.h"
#include "table/text_match.h"

namespace lanshan::data {
namespace {

bool notBlank(std::string_view stored) {
  return std::any_of(stored.begin(), stored.end(), [](char c) { return c != ' '; });
}

}  // namespace

// Tests add up: a second test on the same field does not replace the first, both must hold.
void ApplicantCondition::requirePrefix(std::string field, std::string text) {
  tests_.push_back({std::move(field), std::move(text)});
}

bool ApplicantCondition::numbered(const table::Record& record) {
  return notBlank(record.raw("CODE"));
}

table::Predicate ApplicantCondition::over(const table::Table& perbase) const {
  std::vector<table::TextMatch> matches;
  matches.reserve(tests_.size());
  for (const PrefixTest& t : tests_)
    matches.push_back(table::TextMatch::prefix(perbase, t.field, t.text));
  const int code = perbase.fieldIndex("CODE");
  // CODE is looked for in earnest only when the numbering counts; with Either the table may lack
  // it.
  if (numbering_ != Numbering::Either && code < 0)
    table::detail::failNoSuchField(perbase.path(), "CODE");
  return [matches = std::move(matches), numbering = numbering_, code](const table::Record& r) {
    for (const table::TextMatch& m : matches)
      if (!m(r)) return false;
    if (numbering == Numbering::Either) return true;
    // For Unnumbered a blank CODE gives false == false, so the record passes.
    return notBlank(r.raw(code)) == (numbering == Numbering::Numbered);
  };
}

}  // namespace lanshan::data
