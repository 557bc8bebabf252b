/*
 * Keeps callbacks in a map ordered by id, so a bar is tied to its work by a string alone and ids()
 * comes out sorted.
 */
#include "app/menu_action_registry.h"

#include <utility>

namespace lanshan::app {

void ActionRegistry::add(const std::string& id, Action action) {
  // An empty function is erased, not stored, so has() is true only for ids that run() can call.
  if (!action) {
    actions_.erase(id);
    return;
  }
  actions_[id] = std::move(action);
}

bool ActionRegistry::has(const std::string& id) const { return actions_.count(id) > 0; }

bool ActionRegistry::run(const std::string& id) const {
  const auto it = actions_.find(id);
  if (it == actions_.end()) return false;
  // A copy, so that an action may replace itself while it runs.
  const Action action = it->second;
  action();
  return true;
}

std::vector<std::string> ActionRegistry::ids() const {
  std::vector<std::string> out;
  out.reserve(actions_.size());
  for (const auto& [id, action] : actions_) out.push_back(id);
  return out;
}

}  // namespace lanshan::app
