#pragma once
// What the tests of a table and its memo file killed mid-operation share:
// the points an operation dies at, the old pair T holds before and the new
// one each operation leaves, and the operations run on T and S.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"

namespace lanshan::table {

// An operation on T ("copyTo", "sortTo" from S; "pack", "zap" of T), the
// fault point it dies at, and whether T must read as the new pair then.
struct Step {
  const char* op;
  const char* point;
  bool expectNew;
};

inline void PrintTo(const Step& step, std::ostream* os) { *os << step.op << " dying at " << step.point; }

// The name of a step's case: "copyTo_memo_replaced".
inline std::string stepName(const ::testing::TestParamInfo<Step>& info) {
  std::string name = std::string(info.param.op) + "_" + info.param.point;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

// Every live record as "NAME=NOTES", in table order.
inline std::vector<std::string> content(const std::filesystem::path& p) {
  Table t = Table::open(p);
  std::vector<std::string> out;
  t.forEach([&](const Record& r) { out.push_back(r.text("NAME") + "=" + r.text("NOTES")); });
  return out;
}

// The live records of the old pair T.
inline const std::vector<std::string> kOld = {"旧甲=旧甲的备注" + std::string(100, 'a'),
                                              "旧乙=旧乙的备注"};

// T after `op` has run to its end, S holding 新乙 and then 新甲.
inline std::vector<std::string> expectedNew(std::string_view op) {
  const std::string a = "新甲=新甲的备注" + std::string(200, 'b');
  const std::string b = "新乙=新乙的备注";
  if (op == "copyTo") return {b, a};
  if (op == "sortTo") return {a, b};  // 新甲 sorts first by its GBK bytes
  if (op == "pack") return kOld;
  return {};  // zap
}

inline void runOp(std::string_view op, const std::filesystem::path& t, const std::filesystem::path& s) {
  auto byName = [](const Record& r) { return std::string(r.raw("NAME")); };
  if (op == "copyTo") Table::open(s).copyTo(t);
  if (op == "sortTo") Table::open(s).sortTo(t, byName);
  if (op == "pack") Table::open(t, Access::Exclusive).pack();
  if (op == "zap") Table::open(t, Access::Exclusive).zap();
}

}  // namespace lanshan::table
