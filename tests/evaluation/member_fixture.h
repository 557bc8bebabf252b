#pragma once
// What the member tests start from: the evaluation fixture's installation
// and operator, with the member register reached through its store.
#include "evaluation/evaluation_fixture.h"
#include "evaluation/member_store.h"

namespace lanshan::evaluation::testing {

class MemberTest : public EvaluationTest {
 protected:
  std::filesystem::path expert1() {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kExpert1);
  }
  // Appends a member as another program of the installation would.
  std::uint32_t member(const std::string& code, const char* level, const Fields& fields = {}) {
    auto t = table::Table::open(expert1());
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("LEVEL", level);
    for (const auto& [f, v] : fields) r.setText(f, v);
    return t.append(r);
  }
  std::vector<table::Record> members() { return records(expert1()); }
  std::vector<std::string> codes() {
    std::vector<std::string> out;
    for (const auto& r : members()) out.push_back(r.text("CODE"));
    return out;
  }

  MemberStore store{inst.places(), state.folders};
  const text::Date day{2026, 12, 27};
};

}  // namespace lanshan::evaluation::testing
