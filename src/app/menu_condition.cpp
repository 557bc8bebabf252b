/*
 * Pairs a name with a predicate on the login state. The factories wrap either a LoginState query
 * or one of the unit-level tests below, which trim the unit code and look at its length, its later
 * characters or both. Nothing is cached: holds() evaluates the state it is handed.
 */
#include "app/menu_condition.h"

#include <utility>

#include "text/strings.h"

namespace lanshan::app {

namespace {

// Characters `from` (1-based) to `to` of a code, as far as it reaches.
std::string_view chars(std::string_view code, std::size_t from, std::size_t to) {
  // Tested first because substr() throws when its start lies past the end, and because `to` may be
  // below `from`: a 3-character code asked for 4 to 3 gives an empty view.
  if (code.size() < from) return {};
  return code.substr(from - 1, to - from + 1);
}

}  // namespace

MenuCondition::MenuCondition(std::string name, Test test)
    : name_(std::move(name)), test_(std::move(test)) {}

MenuCondition MenuCondition::always() {
  return {"always", [](const data::LoginState&) { return true; }};
}

MenuCondition MenuCondition::right(int n) {
  return {"right " + std::to_string(n),
          [n](const data::LoginState& s) { return s.hasRight(n); }};
}

MenuCondition MenuCondition::administrator() {
  return {"administrator", [](const data::LoginState& s) { return s.isAdministrator(); }};
}

MenuCondition MenuCondition::receivingOpen() {
  return {"receiving open", [](const data::LoginState& s) { return s.receivingOpen(); }};
}

MenuCondition MenuCondition::notLevel2Unit() {
  return {"not a level-2 unit",
          [](const data::LoginState& s) { return menuNotLevel2Unit(s.mycompcode); }};
}

MenuCondition MenuCondition::notLevel3Unit() {
  return {"not a level-3 unit",
          [](const data::LoginState& s) { return menuNotLevel3Unit(s.mycompcode); }};
}

MenuCondition MenuCondition::level1Unit() {
  return {"a level-1 unit",
          [](const data::LoginState& s) { return menuLevel1Unit(s.mycompcode); }};
}

MenuCondition MenuCondition::distributionFromAbove() {
  return {"receives distribution from above",
          [](const data::LoginState& s) { return menuReceivesDistribution(s.mycompcode); }};
}

MenuCondition MenuCondition::operator&&(const MenuCondition& other) const {
  // Copies both tests, so the joined condition outlives its operands; `b` is not run when `a`
  // fails.
  return {name_ + " and " + other.name_,
          [a = test_, b = other.test_](const data::LoginState& s) { return a(s) && b(s); }};
}

bool menuNotLevel2Unit(std::string_view mycompcode) {
  const std::string code = text::trim(mycompcode);
  // "001002" gives false; "001000" gives true, and so does "001002003", whose length is not 6.
  return !(code.size() == 6 && !text::prefixEquals(chars(code, 4, 6), "000"));
}

bool menuNotLevel3Unit(std::string_view mycompcode) {
  const std::string code = text::trim(mycompcode);
  return !(code.size() == 9 && !text::prefixEquals(chars(code, 7, 9), "000"));
}

bool menuLevel1Unit(std::string_view mycompcode) {
  const std::string code = text::trim(mycompcode);
  // The second test has no length limit, so "001000005" passes as well as "001".
  return code.size() == 3 || text::prefixEquals(chars(code, 4, 6), "000");
}

bool menuReceivesDistribution(std::string_view mycompcode) {
  const std::string code = text::trim(mycompcode);
  return !text::prefixEquals(chars(code, 4, code.size()), "000");
}

}  // namespace lanshan::app
