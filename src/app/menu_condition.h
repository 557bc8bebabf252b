#pragma once
// Enabling conditions of the main menu: small named predicates over the
// login state. A pad or bar whose condition fails is shown greyed.
#include <functional>
#include <string>
#include <string_view>

#include "data/login_state.h"

namespace lanshan::app {

class MenuCondition {
 public:
  using Test = std::function<bool(const data::LoginState&)>;

  MenuCondition(std::string name, Test test);

  static MenuCondition always();
  static MenuCondition right(int n);        // flag n of right_str is 1
  static MenuCondition administrator();     // usercode is "000"
  static MenuCondition receivingOpen();     // rcvlock_token is not the locked state
  // The menu's own unit-level tests over the trimmed mycompcode (below).
  static MenuCondition notLevel2Unit();
  static MenuCondition notLevel3Unit();
  static MenuCondition level1Unit();
  static MenuCondition distributionFromAbove();

  // Both conditions hold; named "<a> and <b>".
  MenuCondition operator&&(const MenuCondition& other) const;

  bool holds(const data::LoginState& state) const { return test_(state); }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  Test test_;
};

// The unit-level tests of the menu. Each belongs to one bar and is written
// out as that bar states it; the login and the unit administration have
// level tests of their own that differ from these on purpose.

// "来自下一级主管": closed when the code has 6 characters and its 4th to
// 6th characters are not "000".
bool menuNotLevel2Unit(std::string_view mycompcode);

// "本部门所属单位数据管理": closed when the code has 9 characters and its
// 7th to 9th characters are not "000".
bool menuNotLevel3Unit(std::string_view mycompcode);

// "区、局初评会设置": open when the code has 3 characters or its 4th to 6th
// characters are "000".
bool menuLevel1Unit(std::string_view mycompcode);

// "接收区、局分发的数据": closed when the characters from the 4th on begin
// with "000"; a 3-character code has none, so the bar is open there.
bool menuReceivesDistribution(std::string_view mycompcode);

}  // namespace lanshan::app
