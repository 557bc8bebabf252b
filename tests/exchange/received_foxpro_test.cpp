// A received file written by another program (the dbf module): the later
// FoxPro layout with binary memo pointers, the qualifier in a memo, the
// fields in another order and one field more. It is audited and received
// exactly, every field as written, with the receipt's own forms of the
// dates and the test status.
#include <cstdlib>

#include "exchange/receipt_audit.h"
#include "exchange/receipt_fixture.h"
#include "exchange/receive_fixture.h"

namespace lanshan::exchange {
namespace {

constexpr const char* kPython = "/usr/bin/python3";

class ReceivedFoxProTest : public testing::ReceiptTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
  }
};

using Fields = std::vector<std::pair<const char*, std::string>>;

TEST_F(ReceivedFoxProTest, IsReceivedExactly) {
  state.mycompcode = "810003";  // a department: basic units' files are not reduced
  const auto file = atA("PER000.DBF");
  const std::string script =
      std::string(LANSHAN_SOURCE_DIR) + "/tests/exchange/write_received_foxpro.py";
  ASSERT_EQ(std::system((std::string(kPython) + " '" + script + "' '" + file.string() + "'").c_str()),
            0);
  ASSERT_EQ(table::Table::open(file).format(), table::Format::VisualFoxPro);

  ReceiptAudit audit(inst.places(), state, "NONE", file);
  audit.setCurrentYear(2026);
  ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
  EXPECT_EQ(audit.total(), 2u);
  for (int i = 0; i < 2; ++i) {
    const AuditedRecord& shown = audit.show();
    EXPECT_TRUE(shown.lines.empty()) << shown.lines.front();
    ASSERT_TRUE(shown.eligible);
    const auto out = audit.accept(ReceiptMoment{text::Date{2026, 5, 6}, "09:30:00"});
    ASSERT_EQ(out.kind, ReceiptOutcome::Kind::Received) << out.failure;
  }
  EXPECT_TRUE(audit.finished());

  const Fields first = {
      {"NAME", "王小明"}, {"ID", "110101199001010012"}, {"SEX", "T"}, {"BIRTHDATE", "1990.01.01"},
      {"COMPANY", "东岭市第三建筑工程公司"}, {"OWNER", "03"}, {"LEVEL", "03"},
      {"SPECGRP", "301"}, {"CLASS", "01"}, {"FENLIU", "F"}, {"GRADDATE1", "2012.07"},
      {"COLLEGE1", "东岭理工大学"}, {"SSPEC1", "土木工程"}, {"EDUC1", "06"},
      {"GRADDATE2", "2015.07"}, {"COLLEGE2", "东岭大学"}, {"SSPEC2", "工程管理"},
      {"EDUC2", "02"}, {"DSPEC", "103"}, {"DSPEC1", "1钢结构设计"}, {"DAGE", "6"},
      {"OPROFF1", "技术员"}, {"TOTAL1", "4"}, {"OPROFF2", "见习技术员"}, {"TOTAL2", "2"},
      {"NPROFF", "301"}, {"NPROFF1", ""}, {"EXCELLENT", "1"}, {"GOOD", "4"}, {"PASS", "0"},
      {"ENGLISH", "01"}, {"COMPUTER", "01"}, {"NOEDUC", "01"}, {"REEDUC", "T"},
      {"POSITION", ""}, {"SUBCOMP", "E"}, {"USERID", "7"}, {"RCVDATE", "20260506"},
      {"RCVTIME", "09:30:00"}, {"PRINTID", "F"}, {"CODE", ""}};
  const Fields second = {
      {"NAME", "李娜"}, {"ID", "110101199203040028"}, {"SEX", "F"}, {"BIRTHDATE", "1992.03.04"},
      {"GRADDATE1", "2014.07"}, {"COLLEGE1", "东岭职业学院"}, {"EDUC1", "07"},
      {"GRADDATE2", "."}, {"COLLEGE2", ""}, {"EDUC2", ""}, {"DSPEC", "104"}, {"DSPEC1", ""},
      {"DAGE", "9"}, {"TOTAL1", "7"}, {"OPROFF2", ""}, {"TOTAL2", "0"}, {"EXCELLENT", "2"},
      {"GOOD", "3"}, {"ENGLISH", "02"}, {"COMPUTER", "03"}, {"NOEDUC", "00"},
      {"REEDUC", "F"}, {"POSITION", "班组长"}};
  const auto all = stored();
  ASSERT_EQ(all.size(), 2u);
  for (const auto& [field, value] : first) EXPECT_EQ(all[0].text(field), value) << field;
  for (const auto& [field, value] : second) EXPECT_EQ(all[1].text(field), value) << field;
}

// A memo pointer that leads past the memo file spoils its record alone:
// that record is shown with what is wrong, the other is received.
TEST_F(ReceivedFoxProTest, AMemoLeadingNowhereSpoilsItsRecordAlone) {
  state.mycompcode = "810003";
  const auto file = atA("PER000.DBF");
  const std::string script =
      std::string(LANSHAN_SOURCE_DIR) + "/tests/exchange/write_received_foxpro.py";
  ASSERT_EQ(std::system((std::string(kPython) + " '" + script + "' '" + file.string() + "'").c_str()),
            0);
  lanshan::testing::overwriteField(file, 1, "DSPEC1", std::string("\xff\xff\xff\x0f", 4));
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  audit.setCurrentYear(2026);
  ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
  const AuditedRecord& spoilt = audit.show();
  EXPECT_TRUE(spoilt.malformed);
  EXPECT_EQ(spoilt.lines,
            std::vector<std::string>{
                "接收的数据文件“PER000.DBF”第1条记录的字段DSPEC1的备注内容已损坏，不能接收！"});
  EXPECT_EQ(spoilt.draft.name, "王小明");
  audit.refuse();
  EXPECT_TRUE(audit.show().lines.empty());
  EXPECT_EQ(audit.accept(ReceiptMoment{text::Date{2026, 5, 6}, "09:30:00"}).kind,
            ReceiptOutcome::Kind::Received);
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].text("NAME"), "李娜");
}

}  // namespace
}  // namespace lanshan::exchange
