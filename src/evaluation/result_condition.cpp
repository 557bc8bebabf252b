/*
 * Collects field tests and compiles them into one predicate for a given table. The adders append
 * to tests_, and over() resolves each test against the table's fields up front, so a missing field
 * shows before any record is tested.
 */
#include "evaluation/result_condition.h"

#include <algorithm>
#include <optional>

#include "table/failures.h"
#include "table/text_match.h"

namespace lanshan::evaluation {
namespace {

// A field of spaces only, or of no bytes, counts as blank; a tab or a zero byte counts as text.
bool holdsText(std::string_view stored) {
  return std::any_of(stored.begin(), stored.end(), [](char c) { return c != ' '; });
}

struct Compiled {
  ResultCondition::Kind kind;
  int index = -1;                         // Blank, NotBlank
  std::optional<table::TextMatch> match;  // Equals
};

}  // namespace

void ResultCondition::equals(std::string field, std::string value) {
  tests_.push_back({std::move(field), Kind::Equals, std::move(value)});
}

void ResultCondition::blank(std::string field) {
  tests_.push_back({std::move(field), Kind::Blank, {}});
}

void ResultCondition::notBlank(std::string field) {
  tests_.push_back({std::move(field), Kind::NotBlank, {}});
}

bool ResultCondition::has(const Test& test) const {
  return std::find(tests_.begin(), tests_.end(), test) != tests_.end();
}

table::Predicate ResultCondition::over(const table::Table& table) const {
  std::vector<Compiled> compiled;
  compiled.reserve(tests_.size());
  for (const Test& t : tests_) {
    Compiled c{t.kind, -1, std::nullopt};
    if (t.kind == Kind::Equals) {
      c.match = table::TextMatch::exact(table, t.field, t.value);
    } else {
      c.index = table.fieldIndex(t.field);
      if (c.index < 0) table::detail::failNoSuchField(table.path(), t.field);
    }
    compiled.push_back(std::move(c));
  }
  // Owns the compiled tests, so it may outlive the condition, but its field indexes fit only
  // records laid out like `table`. With no tests it accepts every record.
  return [compiled = std::move(compiled)](const table::Record& r) {
    for (const Compiled& c : compiled) {
      if (c.match) {
        if (!(*c.match)(r)) return false;
      } else if (holdsText(r.raw(c.index)) != (c.kind == Kind::NotBlank)) {
        return false;
      }
    }
    return true;
  };
}

}  // namespace lanshan::evaluation
