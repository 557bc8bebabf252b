/*
 * Checks text taken from records before it becomes part of a file name; a photo's name is joined
 * only from two parts that both pass.
 */
#include "platform/safe_names.h"

#include "text/strings.h"

namespace lanshan::platform {

bool isSafeCode(std::string_view code) { return text::isAllDigits(code); }

bool isSafeNamePart(std::string_view part) {
  if (part.empty()) return false;
  if (part.find("..") != std::string_view::npos) return false;
  // Read as unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative.
  for (unsigned char c : part) {
    if (c < 0x20 || c == 0x7F) return false;
    if (c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::optional<std::string> photoFileName(std::string_view id, std::string_view name) {
  // Trimming comes first, so an all-blank part is refused as empty.
  std::string i = text::trim(id);
  std::string n = text::trim(name);
  if (!isSafeNamePart(i) || !isSafeNamePart(n)) return std::nullopt;
  return i + n + ".JPG";
}

}  // namespace lanshan::platform
