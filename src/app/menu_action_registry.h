#pragma once
// What each bar of the main menu does, by action id. The areas that own the
// forms register their procedures here; a bar whose action is not
// registered does nothing when chosen.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lanshan::app {

class ActionRegistry {
 public:
  using Action = std::function<void()>;

  // Registers (or replaces) the action of `id`; an empty function removes it.
  void add(const std::string& id, Action action);
  bool has(const std::string& id) const;
  // Runs the action of `id`; false, doing nothing, when none is registered.
  bool run(const std::string& id) const;
  std::vector<std::string> ids() const;

 private:
  std::map<std::string, Action> actions_;
};

}  // namespace lanshan::app
