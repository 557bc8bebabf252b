/*
 * Rewrites the access-key mark for Qt: "[\<P]数据录入" becomes "[&P]数据录入".
 */
#include "app/menu_entry.h"

namespace lanshan::app {

std::string qtCaption(const std::string& caption) {
  std::string out;
  out.reserve(caption.size() + 1);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption.compare(i, 2, "\\<") == 0) {
      out += '&';
      // Skips the "<" as well, since the mark is two characters long.
      ++i;
    } else if (caption[i] == '&') {
      out += "&&";
    } else {
      out += caption[i];
    }
  }
  return out;
}

}  // namespace lanshan::app
