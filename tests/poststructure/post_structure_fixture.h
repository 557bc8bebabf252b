#pragma once
// Two installations of the post-structure report: a district (810) above
// its department 西郊区教育局 (810001), whose level-3 units 810001001 and
// 810001002 have their figures entered there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "poststructure/structure_record.h"
#include "poststructure/structure_store.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::poststructure::testing {

inline void addUnit(lanshan::testing::Installation& inst, const data::CatalogueTable& list,
                    const std::string& code, const std::string& name) {
  data::LoginState s;
  auto t = data::TableCatalogue::open(inst.places(), s.folders, list);
  table::Record r = t.blank();
  r.setText("CODE", code);
  r.setText("NAME", name);
  t.append(r);
}

// A correct record of a unit: figures in series 1 and `series2`.
inline StructureRecord unitRecord(const std::string& code, const std::string& fund,
                                  int appointed = 3) {
  StructureRecord r;
  r.compcode = code;
  r.fdate = {2026, 12, 1};
  r.tel = {1, 2, 3, 4, 5};
  r.pcount = {40, 30, 20};
  r.compclass = "2";
  r.fund = fund;
  std::array<long long, 13> c{};
  c[0] = 4;          // 正高 posts
  c[1] = 5;          // qualified
  c[2] = appointed;  // appointed
  c[10] = 6;
  c[11] = 2;
  c[12] = 1;
  long long sum = 0;
  for (int k = 0; k < 13; ++k) {
    r.series[0][k] = c[k];
    r.series[24][k] = c[k];
    sum += c[k];
  }
  r.series[0][13] = sum;
  r.series[24][13] = sum;
  r.correct = true;
  return r;
}

struct Office {
  lanshan::testing::Installation inst;
  data::LoginState state;
  explicit Office(const std::string& code, const std::string& name) {
    state.mycompcode = code;
    state.mycompname = name;
  }
  StructureStore store() { return StructureStore(inst.places(), state.folders); }
  table::Table open(const data::CatalogueTable& t) {
    return data::TableCatalogue::open(inst.places(), state.folders, t);
  }
  std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& c : store().codes()) out.push_back(c.code);
    return out;
  }
};

struct TwoOffices : ::testing::Test {
  Office district{"810", "西郊区人事局"};
  Office department{"810001", "西郊区教育局"};
  void SetUp() override {
    addUnit(district.inst, data::TableCatalogue::kSubcomp, "810001", "西郊区教育局");
    addUnit(district.inst, data::TableCatalogue::kSubcomp, "810002", "西郊区卫生局");
    addUnit(department.inst, data::TableCatalogue::kSsubcomp, "810001001", "西郊区第一中学");
    addUnit(department.inst, data::TableCatalogue::kSsubcomp, "810001002", "西郊区第二中学");
  }
  // The department enters its two units and reports to A.
  void departmentReports(data::ExchangePlace place = data::ExchangePlace::DriveA);
  // The department's A folder seen from the district (the disk carried up).
  void carryDisk();
};

}  // namespace lanshan::poststructure::testing
