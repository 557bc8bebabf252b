// Prints the main menu table for the whole-menu walk, so that the walk
// takes its bars from the program itself and a bar added later cannot be
// left out of it unnoticed.
//
//   menu_table_dump UNIT LOGIN...      LOGIN is "CODE:RIGHTS", as "000:" or "103:345"
//
// One line per entry, fields separated by tabs: the pad, the position ("" for
// the pad), the kind (pad, popup, bar or separator), the caption, the action,
// then for each login "1" when the entry can be chosen by that operator at
// the unit UNIT with receiving open, else "0".
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "app/menu_table.h"

using namespace lanshan;

namespace {

const char* kindName(app::EntryKind kind) {
  switch (kind) {
    case app::EntryKind::Pad: return "pad";
    case app::EntryKind::Popup: return "popup";
    case app::EntryKind::Bar: return "bar";
    case app::EntryKind::Separator: return "separator";
  }
  return "?";
}

bool parseLogin(const std::string& unit, const std::string& text, data::LoginState& out) {
  const auto colon = text.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  out.usercode = text.substr(0, colon);
  out.mycompcode = unit;
  out.rcvlock_token = data::kReceivingOpen;
  std::array<int, 8> flags{};
  for (char c : text.substr(colon + 1)) {
    if (c < '1' || c > '8') return false;
    flags[c - '1'] = 1;
  }
  out.right_str = flags;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: menu_table_dump UNIT CODE:RIGHTS...\n";
    return 2;
  }
  std::vector<data::LoginState> logins;
  for (int i = 2; i < argc; ++i) {
    data::LoginState s;
    if (!parseLogin(argv[1], argv[i], s)) {
      std::cerr << "menu_table_dump: not a login: " << argv[i] << "\n";
      return 2;
    }
    logins.push_back(s);
  }
  for (const app::MenuEntry& e : app::mainMenuTable()) {
    std::cout << e.pad << '\t' << e.position << '\t' << kindName(e.kind) << '\t' << e.caption
              << '\t' << e.action;
    for (const data::LoginState& s : logins)
      std::cout << '\t' << (!e.isSeparator() && app::entryEnabled(e, s) ? '1' : '0');
    std::cout << '\n';
  }
  return 0;
}
