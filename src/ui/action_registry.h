#pragma once
// What each bar of the main menu does, by action id (the form and its mode
// word: actionId("USERCHOI", "DELETE")). Each area registers the bars of
// its own forms; a bar whose action is not registered does nothing when
// chosen.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QString;
class QWidget;

namespace lanshan::ui {

struct Context;

// What an area's bars receive when the area registers them: the context,
// the main window that their forms open over, and the shell's services.
struct BarHost {
  Context& ctx;
  QWidget* parent;
  std::function<void(const QString&)> setWindowTitle;  // the main window's title
  std::function<void()> openHelp;                      // SYSHELP over the current topic
};

// "FORM" or "FORM/MODE".
std::string actionId(std::string_view form, std::string_view mode = {});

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

}  // namespace lanshan::ui
