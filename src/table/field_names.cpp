/*
 * Builds a hash table from upper-cased field names to field indexes and looks names up in it
 * without allocating. The constructor and find must agree on the hash, the mask and the step to
 * the next slot, or stored names would not be found.
 */
#include "table/field_names.h"

namespace lanshan::table::detail {
namespace {

char upperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

std::string_view withoutTrailingBlanks(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

// Hashes each letter as upper case, so "name" and "NAME" start at the same slot.
std::uint64_t FieldNames::hashOf(std::string_view name) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(upperOf(c));
    h *= 1099511628211ull;
  }
  return h;
}

bool FieldNames::same(std::string_view upper, std::string_view asked) {
  if (upper.size() != asked.size()) return false;
  for (std::size_t i = 0; i < upper.size(); ++i)
    if (upper[i] != upperOf(asked[i])) return false;
  return true;
}

FieldNames::FieldNames(const std::vector<Field>& fields) {
  // The size is a power of two, so the mask can replace a division, and at least twice the field
  // count: 20 fields get 64 slots. Some slots therefore stay empty, which ends each probe.
  std::size_t room = 16;
  while (room < fields.size() * 2) room *= 2;
  slots_.assign(room, 0);
  upper_.reserve(fields.size());
  const std::size_t mask = room - 1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string name = fields[i].name;
    for (char& c : name) c = upperOf(c);
    upper_.push_back(name);
    std::size_t at = static_cast<std::size_t>(hashOf(name)) & mask;
    bool taken = false;
    // The probe runs on to an empty slot even after a match; a repeated name is then not entered,
    // so the first field keeps it.
    for (; slots_[at] != 0; at = (at + 1) & mask)
      if (upper_[static_cast<std::size_t>(slots_[at] - 1)] == name) taken = true;
    if (!taken) slots_[at] = static_cast<std::int32_t>(i + 1);
  }
}

int FieldNames::find(std::string_view name) const {
  // A default-made object has no slots, and the mask below would wrap round.
  if (slots_.empty()) return -1;
  name = withoutTrailingBlanks(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hashOf(name)) & mask; slots_[at] != 0;
       at = (at + 1) & mask) {
    const auto index = static_cast<std::size_t>(slots_[at] - 1);
    if (same(upper_[index], name)) return static_cast<int>(index);
  }
  return -1;
}

}  // namespace lanshan::table::detail
