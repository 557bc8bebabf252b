#pragma once
// The mark a unit list shows for each unit: blank (no data yet), "*" (its
// own record, correct), "x" (its own record, not correct) or "R" (the
// first record under its code belongs to a unit below it: its data came
// by receipt and cannot be entered here).
#include <string>
#include <vector>

namespace lanshan::poststructure {

struct CodeAndFlag {
  std::string code;  // trimmed
  bool correct = false;
};

struct UnitMarks {
  static constexpr const char* kLegend[4] = {
      "“*”表示数据逻辑上正确；", "“x”表示数据逻辑上有错误；",
      "“R”表示该单位数据为上报来的数据，不能修改，只能重报。",
      "注：框内各行左侧无标记表示该单位数据尚未录入；"};
  // `records` in record order.
  static char mark(const std::vector<CodeAndFlag>& records, const std::string& unitCode);
};

}  // namespace lanshan::poststructure
