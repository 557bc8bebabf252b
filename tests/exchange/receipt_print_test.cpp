// The report variables of the receipt list, at the end of an audit and at
// the menu's reprint, and the reprint's refusals.
#include "exchange/receipt_list_print.h"

#include "exchange/receipt_bars.h"
#include "exchange/receipt_fixture.h"
#include "exchange/receipt_list.h"

namespace lanshan::exchange {
namespace {

// The tests fill a list through ReceiptList, as an audit would, and then ask ReceiptListPrint for
// the report variables or run the menu's reprint on it. A reprint is given no sender, so the
// department must be worked out from the numbers in the list. Messages and print dialogs are
// caught by the scripted interaction, and printed pages are read back from a PDF.
class ReceiptPrintTest : public testing::ReceiptTest {
 protected:
  ReceiptPrintTest() {
    department("810001", "西郊区卫生局");
    department("810003", "西郊区建设局");
  }
  ReceiptListPrint print() { return ReceiptListPrint(inst.places(), state); }
  // A list of receipts of the given levels and numbers, as a fill leaves it.
  void listOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
    // Appended in the order given, but the fill sorts by level, so tests must expect the sorted
    // order.
    for (const auto& [level, code] : rows)
      receipt("7", false, [level = level, code = code](table::Record& r) {
        r.setText("LEVEL", level);
        r.setText("CODE", code);
      });
    // A failure here leaves only this helper, and the calling test runs on.
    ASSERT_EQ(ReceiptList(inst.places(), state).fill().kind, ReceiptListFill::Kind::Filled);
  }
};

TEST_F(ReceiptPrintTest, CountsTheRowsAndTheirLevels) {
  listOf({{"01", ""}, {"03", "0034010001"}, {"03", ""}, {"02", ""}, {"03", ""}});
  const auto vars = print().variables(table::Table::open(list()), "西郊区建设局");
  EXPECT_EQ(vars.value("printnum"), "5");
  EXPECT_EQ(vars.value("level01"), "1");
  EXPECT_EQ(vars.value("level02"), "1");
  EXPECT_EQ(vars.value("level03"), "3");
  EXPECT_EQ(vars.value("departname"), QStringLiteral("西郊区建设局"));
  EXPECT_EQ(vars.value("username"), QStringLiteral("李收"));
}

TEST_F(ReceiptPrintTest, DepartmentOfTheSender) {
  EXPECT_EQ(print().departmentOfSender("810003"), "西郊区建设局");
  EXPECT_EQ(print().departmentOfSender("NONE"), "");
  EXPECT_EQ(print().departmentOfSender("810009"), "");
  // "81000" begins both stored codes, so a prefix match would wrongly find a department.
  EXPECT_EQ(print().departmentOfSender("81000"), "") << "codes compare exactly";
}

TEST_F(ReceiptPrintTest, ReprintNamesTheDepartmentOfTheFirstNumberedRow) {
  listOf({{"03", "0014010001"}, {"01", ""}, {"02", "0034010001"}});  // listed 01, 02, 03
  // In list order the level 01 row has no number and is passed over. The level 02 row comes next,
  // and its leading 003 with the district's 810 gives 810003. Taking the first appended receipt
  // instead would give 810001.
  EXPECT_EQ(print().departmentOfList(table::Table::open(list())), "西郊区建设局");
}

TEST_F(ReceiptPrintTest, ReprintOfAListWithoutNumbersHasNoDepartment) {
  listOf({{"03", ""}, {"02", ""}});
  EXPECT_EQ(print().departmentOfList(table::Table::open(list())), "");
}

TEST_F(ReceiptPrintTest, ReprintWithoutAListSaysSo) {
  reprintReceipts(ctx, nullptr);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("系统中不存在该用户的临时打印表，\n不能进行紧急恢复打印！"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.printDialogs(), 0);
}

TEST_F(ReceiptPrintTest, ReprintOfAnEmptyListSaysSo) {
  // A plain copy of the template gives a list that exists but has no rows, which needs a different
  // message from a missing list.
  table::Table::open(inst.path(".\\TEMP\\000.DBF")).copyTo(list());
  reprintReceipts(ctx, nullptr);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("临时打印表中没有数据，不能进行紧急恢复打印！"));
  EXPECT_EQ(interaction.printDialogs(), 0);
}

TEST_F(ReceiptPrintTest, ReprintPrintsTheListAsItStands) {
  listOf({{"03", "0034010001"}, {"02", ""}});
  const auto printer = pdfPrinter("again.pdf");
  // The unnumbered level 02 row is listed first, so the department in the PDF must come from the
  // number of the second row.
  reprintReceipts(ctx, nullptr, printer.get());
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  const QString pdf = printed("again.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("报送部门：西郊区建设局"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：2 人")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("中级：1 人")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("初级：1 人")));
  EXPECT_TRUE(pdf.contains("0034010001"));
}

}  // namespace
}  // namespace lanshan::exchange
