#pragma once
// The whole main menu as data: every pad and bar in order, with caption,
// enabling condition and action. The menu window is built from it and the
// tests walk it.
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_entry.h"
#include "ui/action_registry.h"

namespace lanshan::app {

// Action ids of the bars whose work the menu does itself, or that the shell
// provides. Bars that open a form use actionId(form, mode).
inline constexpr const char* kActionQuit = "QUIT";
inline constexpr const char* kActionRelogin = "RELOGIN";
inline constexpr const char* kActionHelp = "SYSHELP";
inline constexpr const char* kActionAbout = "ABOUT";
inline constexpr const char* kActionReceivingLock = "RCVLOCK";
// Inline procedures that later work provides.
inline constexpr const char* kActionDeleteAllApplicants = "DELETE_ALL_PERBASE";
inline constexpr const char* kActionDeleteAllRecognised = "DELETE_ALL_PERB";
inline constexpr const char* kActionExportAuthorised = "EXPORT_SPERB";
inline constexpr const char* kActionReprintReceipts = "REPRINT_DETAIL-1";
inline constexpr const char* kActionPrintDataTable = "PRINT_STRUCT3A";

// "FORM" without a mode word, else "FORM/MODE" ("F_COMBO/MODIFY", "DRIVER/2").
using ui::actionId;

// Pads first-to-last, each followed by its bars in popup order, a bar with a
// popup followed by the bars of that popup.
const std::vector<MenuEntry>& mainMenuTable();

// The entry at a pad and position ("" for the pad); nullptr when none.
const MenuEntry* findEntry(int pad, std::string_view position);

// The entries whose conditions must all hold for `entry` to be chosen: its
// pad, every bar above it, and itself, in that order.
std::vector<const MenuEntry*> chainOf(const MenuEntry& entry);

// Whether `entry` can be chosen now: its own condition and every one above.
bool entryEnabled(const MenuEntry& entry, const data::LoginState& state);

}  // namespace lanshan::app
