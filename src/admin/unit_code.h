#pragma once
// The unit code and its three levels: 3 digits (district or bureau), 6
// (department: parent's 3 + own 3), 9 (unit under a department: parent's 6 +
// own 3). An own part is never "000": characters from the fourth on that
// begin with "000" stand for the level-1 unit itself.
#include <string>
#include <string_view>

#include "table/field.h"

namespace lanshan::admin {

enum class UnitList { Compname, Subcomp, Ssubcomp, None };

// The catalogue's file name of a list; empty for None.
std::string unitListFile(UnitList list);

// The level-1 test of the unit administration on the trimmed code: 3
// characters, or more than 3 whose characters from the fourth on begin
// with "000".
bool isLevelOne(std::string_view code);

// The list in which the login looks the own unit up: 9 characters
// SSUBCOMP; 6 characters whose 4th to 6th are not "000" SUBCOMP;
// 3 characters, or 4th to 6th "000", COMPNAME; None for any other shape.
UnitList loginUnitList(std::string_view code);

// The list CMODIFY offers: level-1 test true COMPNAME, 6 characters
// SUBCOMP, otherwise SSUBCOMP.
UnitList modifyUnitList(std::string_view code);

// Whether the list row's code is the leading part of the own unit code
// (a blank row code stands for no unit and never fits).
bool rowFitsCode(std::string_view rowCode, std::string_view ownCode);

// Widths of the own-unit fields, in GBK bytes.
inline constexpr int kDepartWidth = 9;
inline constexpr int kAddressWidth = 40;
inline constexpr int kPostWidth = 6;
inline constexpr int kTelWidth = 20;
inline constexpr int kPersonWidth = 16;
inline constexpr int kUnitNameWidth = 24;

}  // namespace lanshan::admin
