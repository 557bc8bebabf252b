/*
 * Builds list rows whose name and ID parts line up in columns.
 */
#include "data/selection_rows.h"

#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {

std::string SelectionRows::filledName(std::string_view name) {
  std::string row = text::trim(name);
  // A 4-byte name grows to 6, then 8, and stops; an empty one stops at 6 after three rounds.
  for (int i = 0; i < 3 && text::gbkWidth(row) <= 6; ++i) row += text::kFullWidthSpace;
  return row;
}

std::string SelectionRows::applicant(std::string_view name, std::string_view id) {
  std::string row = filledName(name) + "  ";
  std::string stored(id);
  // Only pads; a longer ID stays whole.
  if (stored.size() < 18) stored.append(18 - stored.size(), ' ');
  return row + stored;
}

}  // namespace lanshan::data
