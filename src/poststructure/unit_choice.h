#pragma once
// The unit chosen in STLIST for the entry form (compstr): its mark, its
// code and its name.
#include <string>

namespace lanshan::poststructure {

struct UnitChoice {
  char mark = ' ';   // ' ', '*', 'x' ('R' cannot be opened)
  std::string code;  // trimmed
  std::string name;
  bool hasRecord() const { return mark == '*' || mark == 'x'; }
};

}  // namespace lanshan::poststructure
