// The orders of the notice work tables: FILESTR keeps the persons of a
// document number together, within it those of a title pair, within those
// those of a unit; INDEXSTR orders FILE_CHK.DBF by applicant number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/notice_tables.h"
#include "support/temp_dir.h"
#include "table/table.h"

namespace lanshan::data {
namespace {

struct Row {
  const char* code;
  const char* fileno;
  const char* proff;
  const char* proff1;
  const char* company;
};

std::vector<std::string> ordered(const table::Table& t, const table::KeyFunction& key) {
  std::vector<std::string> codes;
  for (auto recno : t.order(key)) codes.push_back(t.read(recno).text("CODE"));
  return codes;
}

TEST(NoticeTables, FilestrAndIndexstr) {
  lanshan::testing::TempDir dir;
  auto t = table::Table::create(dir.path() / NoticeTables::kFileChk, NoticeTables::persons());
  const Row rows[] = {
      {"0014030009", "20260002", "320", "", "乙校"}, {"0014030001", "20260001", "320", "", "乙校"},
      {"0014030005", "20260001", "301", "", "甲校"}, {"0014030003", "20260001", "320", "", "甲校"},
      {"0014030002", "20260001", "320", "201", "甲校"}, {"0014030004", "20260001", "320", "", "乙校"},
  };
  for (const Row& r : rows) {
    auto rec = t.blank();
    rec.setText("CODE", r.code);
    rec.setText("FILENO", r.fileno);
    rec.setText("PROFF", r.proff);
    rec.setText("PROFF1", r.proff1);
    rec.setText("COMPANY", r.company);
    t.append(rec);
  }
  // 甲 (BCD7) sorts before 乙 (D2D2) in GBK.
  EXPECT_EQ(ordered(t, NoticeTables::filestrKey),
            (std::vector<std::string>{"0014030005", "0014030003", "0014030001", "0014030004",
                                      "0014030002", "0014030009"}));
  EXPECT_EQ(ordered(t, NoticeTables::indexstrKey),
            (std::vector<std::string>{"0014030001", "0014030002", "0014030003", "0014030004",
                                      "0014030005", "0014030009"}));
}

TEST(NoticeTables, PageFieldsHoldTheLongestLine) {
  const auto& pages = NoticeTables::pages();
  ASSERT_EQ(pages.size(), 32u);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(pages[i].name, "ZD" + std::to_string(i + 1));
    EXPECT_EQ(pages[i].length, 68);
  }
}

}  // namespace
}  // namespace lanshan::data
