// The operator's receipt list: which receipts it takes and in which order,
// the names and specialty texts of its rows, the receipts marked printed,
// and the list made from TEMP\000.DBF, or not made when that is missing.
#include "exchange/receipt_list.h"

#include "data/installation_lock.h"
#include "exchange/receipt_fixture.h"

namespace lanshan::exchange {
namespace {

using testing::Change;
using Kind = ReceiptListFill::Kind;

// Each test puts receipts into PERBASE.DBF with receipt(), runs fill(), and then reads the
// operator's list file and the PRINTID marks back from disk. fill() builds a new ReceiptList on
// each call, so whatever one fill passes on to the next is held in the tables. The specialty texts
// are tested apart from this: specialtyText() is called directly on rows given in the code, with
// no tables involved.
class ReceiptListTest : public testing::ReceiptTest {
 protected:
  ReceiptListFill fill() { return ReceiptList(inst.places(), state).fill(); }
  std::vector<std::string> listed(const char* field) {
    std::vector<std::string> out;
    for (const auto& r : records(list())) out.push_back(r.text(field));
    return out;
  }
  // Opens the table anew on each call, so it sees what the fill has written. The dereference needs
  // PRINTID to hold a value, which receipt() always gives it.
  bool printedFlag(std::uint32_t recno) {
    return *table::Table::open(perbase()).read(recno).logical("PRINTID");
  }
};

TEST_F(ReceiptListTest, TakesTheOperatorsUnprintedReceiptsOnly) {
  const auto mine = receipt("7", false);
  const auto printedBefore = receipt("7", true);
  const auto otherCode = receipt("007", false);  // user codes compare exactly
  const auto otherUser = receipt("8", false);
  const auto deleted = receipt("7", false);
  // The record has the right user and is unprinted, so only its deletion mark can keep it off the
  // list.
  table::Table::open(perbase()).setDeleted(deleted, true);
  const auto entered = receipt("", false);
  const auto earlierAudit = receipt("7", false);
  ASSERT_FALSE(std::filesystem::exists(list()));

  const auto out = fill();
  ASSERT_EQ(out.kind, Kind::Filled) << out.message;
  EXPECT_EQ(out.rows, 2u);
  // receipt() gives a new record the ID of its record number, so record numbers serve as applicant
  // numbers here. mine is record 1 and earlierAudit is record 7, because the deleted record 5
  // still counts.
  EXPECT_EQ(listed("ID"), (std::vector<std::string>{testing::idOf(static_cast<int>(mine)),
                                                     testing::idOf(static_cast<int>(earlierAudit))}));
  EXPECT_TRUE(printedFlag(mine));
  EXPECT_TRUE(printedFlag(earlierAudit));
  for (auto untouched : {otherCode, otherUser, entered}) EXPECT_FALSE(printedFlag(untouched));
  EXPECT_TRUE(printedFlag(printedBefore));

  // The next fill finds nothing new and leaves an empty list.
  EXPECT_EQ(fill().rows, 0u);
}

TEST_F(ReceiptListTest, RowsInPrintOrderWithNamesInPlaceOfCodes) {
  // The fill can name committee 401 only if the installation's own tables have it, so its row is
  // added first.
  committee("401", "西郊区工程技术初评会", "301", 8);
  receipt("7", false, [](table::Record& r) {
    r.setText("SPECGRP", "401");
    r.setText("CODE", "0034010008");
  });
  receipt("7", false, [](table::Record& r) {
    r.setText("LEVEL", "02");
    r.setText("SPECGRP", "201");
    r.setText("NPROFF", "201");
  });
  receipt("7", false);
  ASSERT_EQ(fill().kind, Kind::Filled);
  const auto rows = records(list());
  ASSERT_EQ(rows.size(), 3u);
  // The receipts were appended as 03/401, 02/201 and 03/301. The list sorts by level and then by
  // committee, which gives 02/201, 03/301, 03/401. The TMP fields keep these codes, while LEVEL
  // and SPECGRP hold the names to print.
  EXPECT_EQ(listed("LEVELTMP"), (std::vector<std::string>{"02", "03", "03"}));
  EXPECT_EQ(listed("SPECGRPTMP"), (std::vector<std::string>{"201", "301", "401"}));
  EXPECT_EQ(listed("SPECGRP"), (std::vector<std::string>{"工程技术中级评委会", "工程技术初级评委会",
                                                         "西郊区工程技术初评会"}));
  EXPECT_EQ(listed("LEVEL"), (std::vector<std::string>{"中级", "初级", "初级"}));
  EXPECT_EQ(listed("CODE"), (std::vector<std::string>{"", "", "0034010008"}));
  // The last row is the receipt appended first. Its DSPEC shows the name of the specialty, where
  // PERBASE.DBF holds a code.
  EXPECT_EQ(rows[2].text("NAME"), "张三");
  EXPECT_EQ(rows[2].text("COMPANY"), "东城区建筑设计院");
  EXPECT_EQ(rows[2].text("DSPEC"), "建筑工程");
}

TEST_F(ReceiptListTest, ANewFillReplacesTheLastList) {
  receipt("7", false);
  ASSERT_EQ(fill().rows, 1u);
  receipt("7", false, [](table::Record& r) { r.setText("NAME", "李四"); });
  // One row and not two: the first fill marked its receipt as printed, so the second takes only
  // the new one and drops the old row from the list.
  ASSERT_EQ(fill().rows, 1u);
  EXPECT_EQ(listed("NAME"), std::vector<std::string>{"李四"});
}

TEST_F(ReceiptListTest, BusyInstallationChangesNeitherListNorMarks) {
  receipt("7", false);
  ASSERT_EQ(fill().rows, 1u);
  const auto waiting = receipt("7", false, [](table::Record& r) { r.setText("NAME", "李四"); });
  // Held until the end of the test. The text given here names the work in progress, and the
  // refused fill must repeat it in its message.
  const data::InstallationLock held(data::InstallationLock::fileFor(inst.places(), state.folders),
                                    "接收申报人员数据");
  ReceiptList busy(inst.places(), state);
  // The lock is never released while the fill waits, so a short timeout keeps the test quick.
  busy.setLockTimeout(std::chrono::milliseconds(50));
  const auto out = busy.fill();
  EXPECT_EQ(out.kind, Kind::Failed);
  EXPECT_NE(out.message.find("接收申报人员数据"), std::string::npos) << out.message;
  EXPECT_EQ(listed("NAME"), std::vector<std::string>{"张三"});
  // The receipt stays unprinted, so a later fill can still take it.
  EXPECT_FALSE(printedFlag(waiting));
}

TEST_F(ReceiptListTest, WithoutListOrTemplateNothingIsMarked) {
  std::filesystem::remove(inst.path(".\\TEMP\\000.DBF"));
  const auto recno = receipt("7", false);
  const auto out = fill();
  EXPECT_EQ(out.kind, Kind::NoTemplate);
  // A receipt marked printed is skipped by later fills. If the marks were set before the list
  // could be made, this receipt would never reach a list.
  EXPECT_FALSE(printedFlag(recno));
  EXPECT_FALSE(std::filesystem::exists(list()));
}

TEST_F(ReceiptListTest, ListMadeFromTheTemplateHasItsStructure) {
  receipt("7", false);
  ASSERT_EQ(fill().kind, Kind::Filled);
  // Joins the name and length of each field in table order, so a missing, moved or resized field
  // changes the text. Types and decimals are not compared.
  auto describe = [](const table::Table& t) {
    std::string out;
    for (const auto& f : t.fields()) out += f.name + std::to_string(f.length) + " ";
    return out;
  };
  EXPECT_EQ(describe(table::Table::open(list())),
            describe(table::Table::open(inst.path(".\\TEMP\\000.DBF"))));
}

// The name becomes part of the test's name, so it may hold only letters and digits.
struct TextCase {
  const char* name;
  ReceiptRowSource row;
  const char* text;
};

class SpecialtyTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(SpecialtyTexts, OfARow) {
  EXPECT_EQ(ReceiptList::specialtyText(GetParam().row), GetParam().text);
}

// Codes 433 and 411 show the typed text in place of the specialty name. For 581 the digit 1 or 2
// picks the suffix. For 701 the digit 1 gives 高中, 2 gives 初中 and 3 gives none. For 716 the digit
// is split from the typed name, so "1书法" becomes "书法(高中)". The last value of the row matters too:
// with 123 a teacher of stage 2 gets the suffix, with 151 the same teacher does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpecialtyTexts,
    ::testing::Values(
        TextCase{"SpecialtyName", {"主任医师专业", "120", "", "120", "109"}, "主任医师专业"},
        TextCase{"QualifierOfFourThirtyThree", {"中职其他课程", "433", "数控加工", "240", "216"},
                 "数控加工"},
        TextCase{"QualifierOfFourEleven", {"其他专业", "411", "钢琴调律", "201", "201"},
                 "钢琴调律"},
        TextCase{"MartialActorNotMartial", {"武术演员", "581", "2", "301", "301"},
                 "武术演员(非武功类)"},
        TextCase{"MartialActor", {"武术演员", "581", "1", "301", "301"}, "武术演员(武功类)"},
        TextCase{"TeacherOfHighSchool", {"语文", "701", "1", "249", "223"}, "语文(高中)"},
        TextCase{"TeacherOfJuniorMiddleSchool", {"语文", "701", "2", "249", "223"},
                 "语文(初中)"},
        TextCase{"TeacherOfPrimarySchoolHasNoSuffix", {"语文", "701", "3", "249", "223"}, "语文"},
        TextCase{"TypedNameOfATeacherWithoutItsStageDigit",
                 {"其他学科", "716", "1书法", "249", "223"}, "书法(高中)"},
        TextCase{"SeniorTeacherOfCommittee123", {"语文", "701", "2", "149", "123"}, "语文(初中)"},
        TextCase{"SeniorTeacherOfAnotherCommittee", {"语文", "701", "2", "149", "151"}, "语文"},
        TextCase{"NoName", {"", "999", "", "301", "301"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::exchange
