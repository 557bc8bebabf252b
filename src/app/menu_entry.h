#pragma once
// One entry of the main menu: a pad, a bar that opens a popup, a bar with an
// action, or a separator line.
#include <string>

#include "app/menu_condition.h"

namespace lanshan::app {

enum class EntryKind { Pad, Popup, Bar, Separator };

struct MenuEntry {
  int pad = 0;                // 1 to 10 from the left
  std::string position;       // empty for the pad itself; "3", or "1.2" in a sub-popup
  EntryKind kind = EntryKind::Bar;
  // The caption as the system writes it; a pad's carries "\<" before its
  // access key ("[\<P]数据录入"). Empty for a separator.
  std::string caption;
  MenuCondition condition = MenuCondition::always();
  // What choosing the bar runs, looked up in the action registry; empty for a
  // bar that does nothing.
  std::string action;
  std::string form;           // the form or program the action opens, if any
  std::string mode;           // its mode word, passed as it stands
  bool modeless = false;
  // Help topic set before the action and set back to "001" after it (a
  // modeless form returns at once, so its topic lasts only while it opens).
  std::string helpTopic;
  // The whole menu bar is off while the action runs.
  bool barOffMeanwhile = false;

  bool isPad() const { return kind == EntryKind::Pad; }
  bool isSeparator() const { return kind == EntryKind::Separator; }
  bool opensPopup() const { return kind == EntryKind::Pad || kind == EntryKind::Popup; }
};

// The Qt text of a caption: "\<" becomes "&", a literal "&" is doubled.
std::string qtCaption(const std::string& caption);

}  // namespace lanshan::app
