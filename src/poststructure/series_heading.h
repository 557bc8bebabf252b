#pragma once
// The column heading of a series in the entry grid: a name of at most 8
// GBK bytes stands on one line; a longer one is set on two, the first 6
// bytes above, and below bytes 7-8, two blanks and bytes 9-10 for a name of
// exactly 10 bytes, bytes 7-12 otherwise (a longer name is cut at 12).
#include <string>

namespace lanshan::poststructure {

struct SeriesHeading {
  static std::string text(const std::string& name);  // the lines joined by "\n"
};

}  // namespace lanshan::poststructure
