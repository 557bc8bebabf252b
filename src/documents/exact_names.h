#pragma once
// The names of a code table (CODE and NAME of every live row, trimmed) for
// the look-ups of notices, which take the first row whose code equals the
// code looked for; a code without a row gives an empty name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lanshan::table {
class Table;
}

namespace lanshan::documents {

class ExactNames {
 public:
  ExactNames() = default;
  explicit ExactNames(std::vector<std::pair<std::string, std::string>> rows);
  // CODE and NAME of every live row, in physical order.
  static ExactNames load(const table::Table& codeTable);

  // The name of the first row whose trimmed code equals the trimmed code.
  std::string of(std::string_view code) const;
  // The name of the first row whose trimmed code begins with the prefix.
  std::string beginningWith(std::string_view prefix) const;

 private:
  std::vector<std::pair<std::string, std::string>> rows_;  // trimmed code, trimmed name
};

}  // namespace lanshan::documents
