#pragma once
// The row of the committee's vote ballot (PS.DBF) for one applicant: the
// bag number, the name, the exceptional review ("通过", "未通过", a blank)
// and the ability test ("2021合格", "不合格", a blank) as the ballot words
// them.
#include <string>
#include <utility>
#include <vector>

#include "table/record.h"

namespace lanshan::evaluation {

class PsBallot {
 public:
  using Row = std::vector<std::pair<const char*, std::string>>;
  static Row row(const table::Record& applicant);
};

}  // namespace lanshan::evaluation
