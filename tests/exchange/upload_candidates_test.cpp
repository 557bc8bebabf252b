// The walk of the upward lists read from the stored bytes gives the order
// the engine computes for INDEXSTR over the records with a blank CODE:
// ties in record order, GBK bytes compared unsigned, deleted and numbered
// applicants left out, a CODE of blanks and zero bytes taken as blank.
#include "exchange/upload_candidates.h"

#include <gtest/gtest.h>

#include "data/perbase.h"
#include "support/temp_dir.h"

namespace lanshan::exchange {
namespace {

using lanshan::testing::TempDir;

struct Applicant {
  const char* company;
  const char* level;
  std::string code;  // raw
  bool deleted = false;
};

std::vector<std::uint32_t> engineOrder(const table::Table& t) {
  return t.order(data::Perbase::indexStr(),
                 [](const table::Record& r) { return r.isBlank("CODE"); });
}

TEST(UploadCandidatesWalk, IsTheEnginesOrderOfTheUnnumbered) {
  const std::string zeros("\0\0\0\0\0\0\0\0\0\0", 10);
  struct Case {
    const char* name;
    std::vector<Applicant> applicants;
    std::vector<std::uint32_t> expected;
  };
  // GBK: 丙 B1FB < 甲 BCD7 < 乙 D2D2.
  const std::vector<Case> cases = {
      {"in order already",
       {{"甲单位", "01", ""}, {"甲单位", "02", ""}, {"乙单位", "01", ""}},
       {1, 2, 3}},
      {"out of order, with ties",
       {{"乙单位", "03", ""}, {"甲单位", "03", ""}, {"乙单位", "03", ""}, {"甲单位", "01", ""},
        {"甲单位", "03", ""}},
       {4, 2, 5, 1, 3}},
      {"every key the same", {{"丙", "03", ""}, {"丙", "03", ""}, {"丙", "03", ""}}, {1, 2, 3}},
      {"ASCII before GBK, blank first",
       {{"甲", "03", ""}, {"Zeta", "03", ""}, {"", "", ""}, {"alpha", "03", ""}},
       {3, 2, 4, 1}},
      {"numbered, deleted and zero-byte codes",
       {{"乙", "03", "1233010001"}, {"甲", "03", "", true}, {"丙", "03", zeros},
        {"甲", "02", "  "}, {"甲", "01", "1"}},
       {3, 4}},
      {"none", {}, {}},
  };
  for (const auto& [name, applicants, expected] : cases) {
    SCOPED_TRACE(name);
    TempDir dir;
    auto t = table::Table::create(dir / "PERBASE.DBF", data::Perbase::structure());
    for (const Applicant& a : applicants) {
      auto r = t.blank();
      r.setText("COMPANY", a.company);
      r.setText("LEVEL", a.level);
      r.setRaw("CODE", a.code);
      const auto recno = t.append(r);
      if (a.deleted) t.setDeleted(recno, true);
    }
    EXPECT_EQ(UploadCandidates::walk(t), expected);
    EXPECT_EQ(UploadCandidates::walk(t), engineOrder(t));
  }
}

TEST(UploadCandidatesWalk, ATableWithoutItsKeyFieldsIsToldAsTheEngineTellsIt) {
  TempDir dir;
  auto t = table::Table::create(dir / "PERBASE.DBF", {{"ID", table::FieldType::Character, 18},
                                                      {"CODE", table::FieldType::Character, 10}});
  t.append(t.blank());
  EXPECT_THROW(UploadCandidates::walk(t), table::TableError);
}

}  // namespace
}  // namespace lanshan::exchange
