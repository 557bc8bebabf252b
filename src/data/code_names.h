#pragma once
// Turning a stored code back into its name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/table.h"

namespace lanshan::data {

class CodeNames {
 public:
  // The CODE and NAME of every live row, in physical order, kept for many
  // look-ups.
  static CodeNames load(const table::Table& codeTable);

  // The NAME of the first row, in physical order, whose CODE begins with the
  // stored code. A blank stored code, or one without a row, gives "".
  std::string nameOf(std::string_view storedCode) const;
  // The NAME of the first row whose CODE is the stored code, both trimmed
  // (an identity: no prefix); "" when there is none.
  std::string exactNameOf(std::string_view storedCode) const;

  // The same rule with one walk over the table.
  static std::string lookup(const table::Table& codeTable, std::string_view storedCode);

  // The name of a committee code: a code beginning with "4" is an initial
  // committee, looked up in `initialCommittees` (POINTER.DBF, or FIRSTGRP.DBF
  // for the receipt audit) by exact code; any other in SPECGRP.DBF by the
  // rule above. "" when there is none.
  static std::string committee(const table::Table& specgrp,
                               const table::Table* initialCommittees,
                               std::string_view storedCode);

 private:
  std::vector<std::pair<std::string, std::string>> rows_;  // code, name
};

}  // namespace lanshan::data
