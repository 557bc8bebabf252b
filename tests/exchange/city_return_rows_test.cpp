// The taken records of a city's return are kept as the bytes of their
// fields and made text when asked: each reads as the file's own field
// reads as text, whatever its bytes (ASCII, GBK, padded with NULs, blanks
// on the left, the same GBK value again in the next record, and then
// another).
#include <gtest/gtest.h>

#include "exchange/city_return.h"
#include "exchange/receive_fixture.h"
#include "table/table.h"

namespace lanshan::exchange {
namespace {

using table::Record;
using table::Table;

const table::Structure kLayout = {
    {"CODE", table::FieldType::Character, 10},    {"ID", table::FieldType::Character, 18},
    {"NAME", table::FieldType::Character, 8},     {"SPECGRP", table::FieldType::Character, 3},
    {"DBRESULT", table::FieldType::Character, 4}, {"TPRESULT", table::FieldType::Character, 1},
    {"PGRESULT", table::FieldType::Character, 1}, {"PWNO", table::FieldType::Numeric, 2},
    {"PASSNO", table::FieldType::Numeric, 2},     {"FAILNO", table::FieldType::Numeric, 2},
    {"NONENO", table::FieldType::Numeric, 2}};

class CityReturnRows : public testing::ReceiveTest {};

TEST_F(CityReturnRows, ReadAsTheFilesOwnFieldsRead) {
  const auto file = path("A:\\TPRE810.DBF");
  {
    Table t = Table::create(file, kLayout);
    const char* names[] = {"李娜", "李娜", "李娜", "欧阳娜娜", "Li Na"};
    for (int n = 0; n < 5; ++n) {
      Record r = t.blank();
      r.setText("CODE", "810501000" + std::to_string(n));
      r.setText("ID", "32010219900101001" + std::to_string(n));
      r.setText("NAME", names[n]);
      r.setText("SPECGRP", "501");
      r.setText("DBRESULT", n % 2 ? "F" : "2026");
      r.setText("TPRESULT", "1");
      r.setText("PGRESULT", n % 2 ? "" : "1");
      r.setNumber("PWNO", 10 + n);
      r.setNumber("PASSNO", n);
      r.setNumber("FAILNO", 1);
      r.setNumber("NONENO", 0);
      t.append(r);
    }
  }
  // As other writers leave them: NULs after a GBK name and after a result,
  // blanks before a code and an ID.
  testing::overwriteField(file, 3, "NAME", std::string("\xc0\xee\0\0", 4));
  testing::overwriteField(file, 2, "DBRESULT", std::string("20\0\0", 4));
  testing::overwriteField(file, 4, "CODE", "  81050104");
  testing::overwriteField(file, 5, "ID", " 32010219900101001");

  const CityReturn r = CityReturn::read(
      PlaceFile::at(inst_.places(), state_.folders, data::ExchangePlace::DriveA, "TPRE810.DBF"),
      CityReturnKind::EvaluationResults);
  ASSERT_EQ(r.takenCount(), 5u);
  const Table t = Table::open(file);
  for (std::size_t k = 0; k < r.takenCount(); ++k) {
    const CityReturnRow row = r.taken()[k];
    const Record stored = t.read(row.recno);
    EXPECT_EQ(row.recno, k + 1);
    EXPECT_EQ(row.code, stored.text("CODE")) << k;
    EXPECT_EQ(row.id, stored.text("ID")) << k;
    EXPECT_EQ(row.name, stored.text("NAME")) << k;
    EXPECT_EQ(row.specgrp, stored.text("SPECGRP")) << k;
    EXPECT_EQ(row.dbresult, stored.text("DBRESULT")) << k;
    EXPECT_EQ(row.tpresult, stored.text("TPRESULT")) << k;
    EXPECT_EQ(row.pgresult, stored.text("PGRESULT")) << k;
    EXPECT_EQ(row.level, "") << "an evaluation does not read LEVEL";
    EXPECT_EQ(row.pwno, stored.number("PWNO")) << k;
    EXPECT_EQ(row.passno, stored.number("PASSNO")) << k;
    EXPECT_EQ(row.failno, stored.number("FAILNO")) << k;
    EXPECT_EQ(row.noneno, stored.number("NONENO")) << k;
    // The stored bytes are the field's, without the padding at the end.
    std::string scratch;
    EXPECT_EQ(r.text(k, ReturnText::Name, scratch), stored.text("NAME")) << k;
    std::string_view raw = stored.raw("NAME");
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\0')) raw.remove_suffix(1);
    EXPECT_EQ(r.stored(k, ReturnText::Name), raw) << k;
  }
  EXPECT_EQ(r.taken()[1].name, "李娜") << "the same GBK name as the record before";
  EXPECT_EQ(r.taken()[2].name, "李") << "a GBK name padded with NULs";
  EXPECT_EQ(r.taken()[1].dbresult, "20") << "a result padded with NULs";
  EXPECT_EQ(r.taken()[3].code, "  81050104");
  std::size_t rows = 0;
  for (const CityReturnRow& row : r.taken()) rows += row.recno > 0;
  EXPECT_EQ(rows, 5u);
}

}  // namespace
}  // namespace lanshan::exchange
