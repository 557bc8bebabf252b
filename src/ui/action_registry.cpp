/*
 * Maps id strings to callables. Areas add actions under ids built by actionId, and run looks one
 * up and calls it on the caller's thread, returning once the action has finished.
 */
#include "ui/action_registry.h"

#include <utility>

namespace lanshan::ui {

std::string actionId(std::string_view form, std::string_view mode) {
  std::string id(form);
  if (!mode.empty()) {
    id += '/';
    id += mode;
  }
  return id;
}

void ActionRegistry::add(const std::string& id, Action action) {
  // An empty function is never stored: has would report it as present, and calling it would throw.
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
  // The map is ordered, so the ids come out sorted.
  for (const auto& [id, action] : actions_) out.push_back(id);
  return out;
}

}  // namespace lanshan::ui
