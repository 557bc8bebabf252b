#pragma once
// The fields of a layout by name, whatever the case of the name asked
// (ASCII letters only; blanks after it are ignored), found without making
// a string: every read or write of a field by its name asks here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table/field.h"

namespace lanshan::table::detail {

class FieldNames {
 public:
  FieldNames() = default;
  // The first of two fields whose names differ only in case is the one found.
  explicit FieldNames(const std::vector<Field>& fields);

  int find(std::string_view name) const;  // the field's index; -1 when absent

 private:
  static std::uint64_t hashOf(std::string_view name);
  static bool same(std::string_view upper, std::string_view asked);

  std::vector<std::string> upper_;    // by field index
  std::vector<std::int32_t> slots_;   // open addressing: index + 1, 0 when empty
};

}  // namespace lanshan::table::detail
