/*
 * Keeps codes and names in two vectors where one index means the same row in both, so every change
 * here is made to both.
 */
#include "data/code_list.h"

#include "text/strings.h"

namespace lanshan::data {

void CodeList::add(std::string code, std::string name) {
  codes_.push_back(std::move(code));
  names_.push_back(std::move(name));
}

void CodeList::removeAt(std::size_t index) {
  // An index past the end is ignored, because erasing there would be undefined behaviour.
  if (index >= codes_.size()) return;
  codes_.erase(codes_.begin() + static_cast<std::ptrdiff_t>(index));
  names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::optional<std::size_t> CodeList::indexOfCode(std::string_view code) const {
  for (std::size_t i = 0; i < codes_.size(); ++i)
    if (text::sameIdentity(codes_[i], code)) return i;
  return std::nullopt;
}

std::optional<std::size_t> CodeList::indexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (text::trim(names_[i]) == text::trim(name)) return i;
  return std::nullopt;
}

}  // namespace lanshan::data
