// The member upload TOFLPY4: the bar's checks, the list and its legend,
// the file written with its memo texts (read back by programs no one here
// wrote), the refusal below the top level, the overwrite question, and two
// openings at once that never mix their members.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "data/exchange_folder.h"
#include "exchange/toflpy4.h"
#include "exchange/upload_bars.h"
#include "ui/action_registry.h"
#include "exchange/toflpy4_upload.h"
#include "exchange/upload_fixture.h"
#include "support/command.h"
#include "ui/multi_select_list.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;
using Kind = MemberUploadOutcome::Kind;

// Registers members in EXPERT1.DBF and takes them through MemberUpload: open() sorts them into a
// list and into EXPERT2.DBF, confirm() writes the chosen ones to EXP123.DBF in the EMAIL folder.
// The tests compare these three tables by code or by whole content.
class MemberUploadTest : public UploadTest {
 protected:
  fs::path expert(const char* file) { return inst.root() / "EXP" / file; }
  // Appends at the end, so the register keeps the order of the calls and a sorted result must come
  // from the upload. The ID is the same for each member; only the code, the name and the texts
  // tell them apart.
  void member(const std::string& code, const std::string& name, const std::string& academic = {}) {
    auto t = table::Table::open(expert("EXPERT1.DBF"));
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("LEVEL", "01");
    r.setText("NAME", name);
    r.setText("ID", "390112196805141235");
    r.setLogical("SEX", true);
    r.setNumber("WORKAGE", 12);
    r.setText("ACADEMIC", academic);
    r.setText("SCORE", "论著" + name);
    r.setDate("DEALDATE", text::Date{2026, 12, 1});
    t.append(r);
  }
  // Keeps the order of the file, so comparing with a list checks the sorting as well as the
  // choice.
  std::vector<std::string> codesOf(const fs::path& file) {
    std::vector<std::string> out;
    table::Table::open(file).forEach([&](const table::Record& r) { out.push_back(r.text("CODE")); });
    return out;
  }
  // Every field of every live record, memo texts included, as the engine reads it.
  std::vector<std::string> contentOf(const fs::path& file) {
    std::vector<std::string> out;
    const auto t = table::Table::open(file);
    t.forEach([&](const table::Record& r) {
      std::string line;
      // The name goes in with the value, so two files compare equal only if their fields also
      // stand in the same order.
      for (const auto& f : r.fields()) line += f.name + "=" + r.text(f.name) + "|";
      out.push_back(line);
    });
    return out;
  }
  // For runs where an overwrite question may come up but is not what is being tested.
  static auto yes() {
    return [](const std::string&) { return true; };
  }
};

TEST_F(MemberUploadTest, TheBarChecksTheUnitAndTheMembers) {
  EXPECT_EQ(MemberUpload::precheck(inst.places(), state.folders), "系统中没有评委数据上报！");
  member("123001", "甲");
  // An open member form or list holds the table shared: the count still works.
  const auto held = table::Table::open(expert("EXPERT1.DBF"));
  EXPECT_EQ(MemberUpload::precheck(inst.places(), state.folders), std::nullopt);
  setOwnUnit("");
  EXPECT_EQ(MemberUpload::precheck(inst.places(), state.folders), "主管部门数据不全，不能进行上报！");
  {
    // Emptying a table needs it exclusively. The block closes it again before the next check opens
    // it.
    auto company = data::TableCatalogue::open(inst.places(), state.folders,
                                              data::TableCatalogue::kCompany, table::Access::Exclusive);
    company.zap();
  }
  EXPECT_EQ(MemberUpload::precheck(inst.places(), state.folders),
            "主管部门数据还没有输入，不能进行上报！");
}

TEST_F(MemberUploadTest, TheListIsInCodeOrderWithALegendLinePerKnownCommittee) {
  member("123002", "乙");
  member("101001", "欧阳修远");
  member("777001", "无名会");
  member("123001", "甲");
  MemberUpload upload(inst.places(), state.folders, "123");
  const auto list = upload.open();
  ASSERT_EQ(list.rows.size(), 4u);
  EXPECT_EQ(list.rows[0], "101001    欧阳修远");
  // A row is the code, four spaces and the name filled up to four characters with full-width
  // spaces: 甲 gets three, 无名会 one, 欧阳修远 none.
  EXPECT_EQ(list.rows[1], "123001    甲　　　");
  EXPECT_EQ(list.rows[3], "777001    无名会　");
  // Four members but two lines: both 123 codes share one, and 777, which has no known committee,
  // is passed over without a word.
  EXPECT_EQ(list.legend,
            "注：以上编号的前３位对应评委会：\n"
            "101  →→  工程技术评审委员会\n"
            "123  →→  中小学教师评审委员会\n");
  // Opening alone already writes the work copy, in code order, although the members were
  // registered as 123002, 101001, 777001, 123001.
  EXPECT_EQ(codesOf(expert("EXPERT2.DBF")),
            (std::vector<std::string>{"101001", "123001", "123002", "777001"}));

  // "099001" sorts before "101001", so the unknown committee now belongs to the first row. There
  // the error line takes the place of the heading, whereas the unknown 777 at the end still leaves
  // no trace.
  member("099001", "零");  // a committee CMTSPECGRP.DBF lacks, sorted first
  MemberUpload unknownFirst(inst.places(), state.folders, "123");
  EXPECT_EQ(unknownFirst.open().legend,
            "评委会代码出错。\n"
            "101  →→  工程技术评审委员会\n"
            "123  →→  中小学教师评审委员会\n");
}

TEST_F(MemberUploadTest, AllChosenTheFileIsTheSortedRegisterMemoTextsIncluded) {
  member("123002", "乙", "一九九八年入会\n二〇〇五年任理事");
  // 300 characters are more than the 254 a character field can hold, so this text depends on the
  // memo file.
  member("109001", "丙", std::string(300, 'z'));
  member("123001", "甲");
  MemberUpload upload(inst.places(), state.folders, "123");
  upload.open();
  // Positions in the sorted list: 0 is 109001, registered second.
  const auto out = upload.confirm({0, 1, 2}, yes());
  ASSERT_EQ(out.kind, Kind::Written) << out.message;
  EXPECT_EQ(out.file, "EXP123.DBF");
  EXPECT_EQ(out.message,
            "评委数据上报生成完毕！\n\n数据文件名为'EXP123.DBF'\n\n位于本系统所在目录下EMAIL文件夹内。\n\n请将上述文件复制上报。");
  ASSERT_TRUE(fs::exists(email("EXP123.FPT")));
  {
    const auto sorted = inst.root() / "sorted.DBF";
    // The expected content is made straight from the register, sorted by the raw code, without
    // going through the upload.
    table::Table::open(expert("EXPERT1.DBF"))
        .sortTo(sorted, [](const table::Record& r) { return std::string(r.raw("CODE")); });
    EXPECT_EQ(contentOf(email("EXP123.DBF")), contentOf(sorted));
  }
  // With everyone chosen the work copy and the file sent are the same; when fewer are chosen, the
  // work copy shrinks with them.
  EXPECT_EQ(contentOf(expert("EXPERT2.DBF")), contentOf(email("EXP123.DBF")));
}

TEST_F(MemberUploadTest, TheFileIsReadBackByDbfreadAndTheDbfModule) {
  // The outside readers run under the system's Python. Where it does not exist the test is skipped
  // and not failed.
  if (!fs::exists(lanshan::testing::kSystemPython)) GTEST_SKIP() << "no /usr/bin/python3";
  member("123001", "林清远", "一九九八年入中国物理学会，任理事");
  member("123002", "乙", "");
  MemberUpload upload(inst.places(), state.folders, "123");
  upload.open();
  ASSERT_EQ(upload.confirm({0, 1}, yes()).kind, Kind::Written);
  int status = 0;
  // The path goes through the shell and so has to be quoted. The script's output is kept because
  // it is the only explanation when the status is not 0.
  const std::string read = lanshan::testing::runCommand(
      std::string(lanshan::testing::kSystemPython) + " " + LANSHAN_SOURCE_DIR +
          "/tests/exchange/read_exchange_file.py " +
          lanshan::testing::shellQuoted(email("EXP123.DBF").string()),
      &status);
  ASSERT_EQ(status, 0) << read;
  // The script marks its lines with the reader that produced them, and both must give the member
  // with the leading fields in the same order.
  for (const char* reader : {"dbfread|", "dbf|"}) {
    const std::string first = std::string(reader) + "CODE=123001|LEVEL=01|NAME=林清远|";
    EXPECT_NE(read.find(first), std::string::npos) << read;
  }
  // The two texts come out whole and next to each other, Chinese characters included.
  EXPECT_NE(read.find("ACADEMIC=一九九八年入中国物理学会，任理事|SCORE=论著林清远|"),
            std::string::npos)
      << read;
  EXPECT_NE(read.find("|WORKAGE=12|"), std::string::npos) << read;
}

TEST_F(MemberUploadTest, BelowTheTopLevelNothingIsWritten) {
  member("123001", "甲");
  member("123002", "乙");
  // More than three digits are refused, even when the rest are zeros as in "123000"; the other
  // tests write with "123".
  for (const char* unit : {"123000", "123456", "123456789"}) {
    MemberUpload upload(inst.places(), state.folders, unit);
    upload.open();
    const auto out = upload.confirm({0}, yes());
    EXPECT_EQ(out.kind, Kind::Refused) << unit;
    EXPECT_EQ(out.message, "本系统评委数据上报功能仅限各区职改办和市直单位使用。\n");
    // The refusal comes before the choice is applied: one member was chosen, yet the copy still
    // has both. After a cancelled overwrite it is different, as the next test shows.
    EXPECT_EQ(codesOf(expert("EXPERT2.DBF")).size(), 2u) << "the work copy holds all";
  }
  // Checked after the loop, so it speaks for all three units.
  EXPECT_FALSE(fs::exists(email("EXP123.DBF")));
}

TEST_F(MemberUploadTest, CancelOverwritingLeavesTheOldFileAndItsMemosWhole) {
  member("123001", "甲", "旧的学会");
  member("123002", "乙", "乙的学会");
  {
    MemberUpload first(inst.places(), state.folders, "123");
    first.open();
    ASSERT_EQ(first.confirm({0, 1}, yes()).kind, Kind::Written);
  }
  // Table and memo file are compared separately: a table left alone beside a rewritten memo file
  // would point at the wrong texts.
  const std::string dbf = fileBytes(email("EXP123.DBF"));
  const std::string fpt = fileBytes(email("EXP123.FPT"));
  std::vector<std::string> asked;
  MemberUpload second(inst.places(), state.folders, "123");
  second.open();
  // Position 1 is 123002. A choice other than the first upload's makes an overwritten file differ
  // from the old one.
  const auto out = second.confirm({1}, [&](const std::string& q) {
    asked.push_back(q);
    return false;
  });
  EXPECT_EQ(out.kind, Kind::Cancelled);
  EXPECT_EQ(asked, std::vector<std::string>{
                       "本系统所在目录下EMAIL文件夹内以前已存在此类数据，\n\n文件名为'EXP123.DBF'， 是否覆盖？"});
  EXPECT_EQ(fileBytes(email("EXP123.DBF")), dbf);
  EXPECT_EQ(fileBytes(email("EXP123.FPT")), fpt);
  // The work copy is cut down to the choice before the question is asked, so Cancel protects the
  // exchange files but not EXPERT2.DBF.
  EXPECT_EQ(codesOf(expert("EXPERT2.DBF")), std::vector<std::string>{"123002"});
  // Answered OK, the pair is replaced together: the new table reads its own memos.
  MemberUpload third(inst.places(), state.folders, "123");
  third.open();
  ASSERT_EQ(third.confirm({1}, yes()).kind, Kind::Written);
  const auto t = table::Table::open(email("EXP123.DBF"));
  ASSERT_EQ(t.count(), 1u);
  EXPECT_EQ(t.read(1).text("ACADEMIC"), "乙的学会");
}

TEST_F(MemberUploadTest, TwoOpeningsAtOnceNeverMixTheirMembers) {
  member("123002", "乙");
  member("123003", "丙");
  MemberUpload first(inst.places(), state.folders, "123");
  ASSERT_EQ(first.open().rows.size(), 2u);
  member("123001", "甲");  // registered meanwhile, sorted before the others
  MemberUpload second(inst.places(), state.folders, "123");
  ASSERT_EQ(second.open().rows.size(), 3u);
  // Position 0 was 123002 when this upload opened; in the newer list it is 123001. The choice must
  // be resolved against the opening's own list, not against the shared EXPERT2.DBF, which the
  // second opening has since refilled with three members.
  ASSERT_EQ(first.confirm({0}, yes()).kind, Kind::Written);
  EXPECT_EQ(codesOf(email("EXP123.DBF")), std::vector<std::string>{"123002"});
  // The first upload's confirmation replaces the three members the second had put there.
  EXPECT_EQ(codesOf(expert("EXPERT2.DBF")), std::vector<std::string>{"123002"});
}

TEST_F(MemberUploadTest, TheFormListsChoosesAndConfirmsOnce) {
  member("123002", "乙");
  member("123001", "甲");
  Toflpy4 form(ctx);
  ASSERT_TRUE(form.loaded());
  form.show();
  EXPECT_EQ(form.objectName(), "TOFLPY4");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("评委数据上报（本主管部门→市汇总部门）"));
  // Chosen out of listed.
  EXPECT_EQ(form.selection()->counter()->text(), "0/2");
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  EXPECT_TRUE(form.legend()->toPlainText().startsWith(QStringLiteral("注：以上编号的前３位对应评委会：")));
  EXPECT_EQ(form.selection()->list()->item(0)->text(), QStringLiteral("123001    甲　　　"));
  // The second row is 123002, though it was registered first, and it is the only code expected in
  // the file.
  form.selection()->list()->item(1)->setSelected(true);
  EXPECT_TRUE(form.confirmButton()->isEnabled());
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  ASSERT_TRUE(form.outcome());
  EXPECT_EQ(form.outcome()->kind, Kind::Written);
  EXPECT_EQ(codesOf(email("EXP123.DBF")), std::vector<std::string>{"123002"});
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  // After the confirmation the choice is closed as well, so the list cannot be changed and sent
  // again from the same form.
  EXPECT_FALSE(form.selection()->allButton()->isEnabled());
}

TEST_F(MemberUploadTest, AnEmailFolderThatTakesNoFileIsNamed) {
  member("123001", "甲");
  MemberUpload upload(inst.places(), state.folders, "123");
  upload.open();
  // Done after open(), so that the failure falls in confirm(), where the folder is written to.
  makeUnwritable(inst.root() / "EMAIL");
  const auto out = upload.confirm({0}, yes());
  EXPECT_EQ(out.kind, Kind::Failed);
  EXPECT_EQ(out.message, data::ExchangeFolder::unwritableMessage(data::ExchangePlace::Email));
}

TEST_F(MemberUploadTest, TheOwnWorkCopyGoesWithTheOpening) {
  member("123001", "甲");
  // Left by a program that ended without closing the form; the user's
  // receipt list beside it is not touched.
  std::ofstream(inst.root() / "TEMP" / "EXPERT2_999999999_1.DBF") << "x";
  // Both halves of the leftover pair are planted, since a table with memos leaves two files
  // behind.
  std::ofstream(inst.root() / "TEMP" / "EXPERT2_999999999_1.FPT") << "x";
  std::ofstream(inst.root() / "TEMP" / "101.DBF") << "x";
  {
    // The block ends the upload's life before the folder is looked at: its own copy must be gone
    // by then, together with the leftovers.
    MemberUpload upload(inst.places(), state.folders, "123");
    upload.open();
  }
  for (const auto& e : fs::directory_iterator(inst.root() / "TEMP"))
    EXPECT_EQ(e.path().filename().string().find("EXPERT2_"), std::string::npos) << e.path();
  EXPECT_TRUE(fs::exists(inst.root() / "TEMP" / "101.DBF"));
}

TEST_F(MemberUploadTest, TheBarRefusesWithoutMembersAndOpensTheFormOtherwise) {
  ui::ActionRegistry actions;
  registerUploadBars(actions, ui::BarHost{ctx, nullptr, {}, {}});
  QStringList opened;
  // Replaces the modal loop, so the test goes on at once and only learns which form would have
  // opened.
  ctx.forms().runModal = [&](QDialog& d) {
    opened << d.objectName();
    return 0;
  };
  // The action counts as run even when it ends in a refusal; whether the form opened is told by
  // the list of names.
  ASSERT_TRUE(actions.run(ui::actionId("TOFLPY4")));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(interaction.texts(), QStringList{QStringLiteral("系统中没有评委数据上报！")});
  // One member is all that changes between the two runs, so the form opens because of it.
  member("123001", "甲");
  ASSERT_TRUE(actions.run(ui::actionId("TOFLPY4")));
  EXPECT_EQ(opened, QStringList{"TOFLPY4"});
}

}  // namespace
}  // namespace lanshan::exchange
