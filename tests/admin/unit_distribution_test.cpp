// The units distributed downward and received below: two installations in
// one test, received lists that are refused, a list another program wrote,
// and places that take no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "admin/subordinate_units_fixture.h"
#include "support/command.h"
#include "admin/unit_distribution.h"
#include "admin/unit_list_mover.h"

namespace lanshan::admin {
namespace {

namespace fs = std::filesystem;
using data::ExchangePlace;
using lanshan::testing::Installation;
using Kind = ReceiptOutcome::Kind;

// The tests that exchange files with other programs skip themselves when this interpreter is
// absent.
const char* const kPython = lanshan::testing::kSystemPython;
using lanshan::testing::runCommand;
using lanshan::testing::shellQuoted;

std::string script(const char* relative) { return std::string(LANSHAN_SOURCE_DIR) + "/tests/" + relative; }

// Sets up a district in the inherited installation and a second, separate installation below it
// with its own login state and tables. Files travel between the two only when a test calls carry,
// so a test can also write its own files at the receiving place.
class DistributionTest : public SubordinateUnitsTest {
 protected:
  DistributionTest() : below(belowInst) {
    // The district, with its departments and committees.
    tables.addUnit("SUBCOMP.DBF", "810001", "东城区卫生局");
    tables.addUnit("SUBCOMP.DBF", "810002", "东城区教育局");
    // The counters 12 and 0 differ, so a copy that reset or mixed them up would show when the rows
    // are compared.
    tables.addCommittee("401", "卫生初评会", {"301", "302"}, 12);
    tables.addCommittee("402", "教育初评会", {"303"}, 0);
    // A new installation below it: a level-1 unit chosen from COMPNAME.DBF.
    below.setOwnUnit("810");
    belowState.mycompcode = "810";
    // This committee is not in the district's tables. It shows whether a receipt replaced the
    // committees or left them alone.
    below.addCommittee("409", "旧的初评会", {"309"}, 5);
  }
  UnitDistribution distribution(const std::string& own = "810") {
    state_.mycompcode = own;
    return UnitDistribution(inst_.places(), state_.folders, own);
  }
  // The code is read from belowState at each call, so a test changes the receiver's level by
  // setting mycompcode before it asks for a mover.
  UnitListMover mover() {
    return UnitListMover(belowInst.places(), belowState.folders, belowState.mycompcode);
  }
  // The district's files carried to the installation below (a floppy, a mail).
  void carry(const fs::path& from, ExchangePlace to) {
    const fs::path dest = belowInst.root() / (to == ExchangePlace::DriveA ? "A" : "EMAIL");
    // Subdirectories are passed over, and a file of the same name at the destination is
    // overwritten.
    for (const auto& e : fs::directory_iterator(from))
      if (e.is_regular_file()) fs::copy_file(e.path(), dest / e.path().filename(),
                                             fs::copy_options::overwrite_existing);
  }
  fs::path belowPlace(const char* file = "") { return belowInst.root() / "EMAIL" / file; }

  // Must stay declared before below, which keeps a reference to it. Members are built in
  // declaration order, whatever order the constructor writes.
  Installation belowInst;
  data::LoginState belowState;
  UnitTables below;
};

// Follows one list through two levels: the district distributes, the installation below receives,
// and that installation then distributes its own list together with the committees it was given.
TEST_F(DistributionTest, DistributedFromADistrictAndReceivedBelow) {
  auto d = distribution();
  EXPECT_EQ(d.count(), 2u);
  EXPECT_EQ(d.countCaption(), "下属部门(单位)个数：");
  const auto out = d.distribute(ExchangePlace::DriveA);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message,
            "下一级部门(单位)数据已分发至 A:\\盘。\n"
            "共有三个文件，名为：‘ SUBCOMP．DBF ’、‘ FIRSTGRP．DBF ’、‘ POINTER．DBF ’\n"
            "可拷贝，或用 EMAIL 附件方式发给下一级部门(单位)。");
  for (const char* f : {"SUBCOMP.DBF", "FIRSTGRP.DBF", "POINTER.DBF"}) {
    auto copy = table::Table::open(inst_.root() / "A" / f);
    auto own = table::Table::open(tables.code(f));
    EXPECT_EQ(copy.structure().size(), own.structure().size()) << f;
    EXPECT_EQ(copy.count(), own.count()) << f;
    // Byte 28 of a DBF header holds the table flags, and bit 0 announces a structural index file.
    // Only the DBF files travel, so a copy with this bit set would point its reader to an index
    // that did not come with it.
    EXPECT_EQ(bytesOf(inst_.root() / "A" / f).at(28) & 0x01, 0) << f << ": no index flag";
  }
  EXPECT_FALSE(fs::exists(inst_.root() / "A" / "SSUBCOMP.DBF")) << "no other file goes with them";

  // The files leave through the A folder and arrive in EMAIL, so the receiver does not depend on
  // the place the sender chose.
  carry(inst_.root() / "A", ExchangePlace::Email);
  const auto got = mover().receive(ExchangePlace::Email);
  ASSERT_EQ(got.kind, Kind::Received) << got.messages.front();
  EXPECT_EQ(got.messages,
            (std::vector<std::string>{"本部门(单位)代码已设为接收到的第一个单位代码“810001”，"
                                      "请在“本部门(单位)设置”中选定本部门(单位)。",
                                      "数据接收完毕！"}));
  EXPECT_EQ(below.rows("SUBCOMP.DBF"), tables.rows("SUBCOMP.DBF"));
  EXPECT_EQ(below.rows("FIRSTGRP.DBF"), tables.rows("FIRSTGRP.DBF"));
  EXPECT_EQ(below.rows("POINTER.DBF"), tables.rows("POINTER.DBF"))
      << "the counters as they stood at the distribution; the old committee is gone";
  // The receipt writes the new code to COMPANY.DBF but leaves the login state at 810. Code that
  // runs after a receipt can therefore see two different own codes until the state is set again.
  EXPECT_EQ(below.depart(), "810001") << "the own unit code becomes the first received code";
  EXPECT_EQ(belowState.mycompcode, "810") << "the login state keeps the former unit";

  // The department below (now 810002 after CMODIFY) adds its units and passes
  // the committees on, with SSUBCOMP.DBF.
  belowState.mycompcode = "810002";
  below.setOwnUnit("810002");
  below.addUnit("SSUBCOMP.DBF", "810002001", "东城一中");
  // Built directly because the distribution helper is bound to the district's installation.
  UnitDistribution second(belowInst.places(), belowState.folders, "810002");
  const auto passed = second.distribute(ExchangePlace::Email);
  ASSERT_TRUE(passed.done) << passed.message;
  EXPECT_NE(passed.message.find("本系统所在目录下的 EMAIL\\ 文件夹内！\n"
                                "共有三个文件，名为：‘ SSUBCOMP．DBF ’、‘ FIRSTGRP．DBF ’"),
            std::string::npos)
      << passed.message;
  EXPECT_EQ(UnitTables(belowInst).rows("POINTER.DBF").size(), 2u);
  auto grp = table::Table::open(belowPlace("FIRSTGRP.DBF"));
  // FIRSTGRP.DBF has one row for each pair of committee and member: two for 401 and one for 402.
  EXPECT_EQ(grp.count(), 3u) << "the committees it received from above";
}

TEST_F(DistributionTest, WhatEachReceiverTakes) {
  // Both lists at the place.
  const fs::path place = belowPlace();
  // This unit is in neither offered list, so its absence afterwards shows that a receipt replaces
  // the table and does not merge into it.
  below.addUnit("SUBCOMP.DBF", "810007", "旧单位");
  {
    // The inner block closes both new tables before the mover opens them.
    auto t = table::Table::create(place / "SUBCOMP.DBF", data::SubordinateUnits::structure(
                                                               data::SubordinateList::Subcomp));
    auto r = t.blank();
    r.setText("CODE", "810005");
    r.setText("NAME", "甲");
    t.append(r);
    // The same record is filled again and appended a second time. 810005 is placed before 810003
    // on purpose, so that the first code in record order is not also the lowest.
    r.setText("CODE", "810003");
    r.setText("NAME", "乙");
    t.append(r);
    auto s = table::Table::create(place / "SSUBCOMP.DBF", data::SubordinateUnits::structure(
                                                                data::SubordinateList::Ssubcomp));
    auto u = s.blank();
    u.setText("CODE", "810003001");
    u.setText("NAME", "丙");
    s.append(u);
  }
  // A level-1 installation offered both receives SUBCOMP.DBF; no committees came.
  auto got = mover().receive(ExchangePlace::Email);
  ASSERT_EQ(got.kind, Kind::Received) << got.messages.front();
  EXPECT_EQ(got.list, data::SubordinateList::Subcomp);
  EXPECT_EQ(got.messages, (std::vector<std::string>{"您指定的路径无上级主管部门分发的初评会数据！",
                                                    "本部门(单位)代码已设为接收到的第一个单位代码"
                                                    "“810005”，请在“本部门(单位)设置”中选定本部门(单位)。",
                                                    "数据接收完毕！"}));
  EXPECT_EQ(below.rows("SUBCOMP.DBF"), (std::vector<std::string>{"810005|甲", "810003|乙"}));
  EXPECT_EQ(below.depart(), "810005") << "the first code, even when another is the own unit";
  EXPECT_EQ(below.rows("POINTER.DBF"), std::vector<std::string>{"409|旧的初评会|5"})
      << "the committees stay as they were";

  // A level-2 installation receives SSUBCOMP.DBF, beginning with its own code.
  belowState.mycompcode = "810003";
  // SUBCOMP.DBF is still at the place and COMPANY.DBF holds 810005 by now. The code 810003 passed
  // from the login state is what makes the receiver a department and selects SSUBCOMP.DBF.
  got = mover().receive(ExchangePlace::Email);
  ASSERT_EQ(got.kind, Kind::Received) << got.messages.front();
  EXPECT_EQ(got.list, data::SubordinateList::Ssubcomp);
  EXPECT_EQ(below.rows("SSUBCOMP.DBF"), std::vector<std::string>{"810003001|丙"});
  EXPECT_EQ(below.depart(), "810003001");

  // Nothing at the place.
  fs::remove(place / "SUBCOMP.DBF");
  fs::remove(place / "SSUBCOMP.DBF");
  // Taken after the two receipts above, so the comparison covers just the attempt that finds
  // nothing.
  const auto before = below.snapshot();
  got = mover().receive(ExchangePlace::Email);
  EXPECT_EQ(got.kind, Kind::Missing);
  EXPECT_EQ(got.messages, std::vector<std::string>{"您指定的路径无上级主管部门分发的数据！"});
  EXPECT_EQ(below.snapshot(), before);
}

// One damage of a received distribution.
struct Damage {
  const char* name;
  std::function<void(const fs::path& place)> make;
  const char* says;  // part of the refusal
};

// Writes a list with whatever structure the case asks for. NAME is filled only if the structure
// has it, which lets a case leave the field out altogether. The table is closed on return, so the
// receipt can open it.
void unitList(const fs::path& file, const table::Structure& fields,
              const std::vector<std::pair<std::string, std::string>>& rows) {
  auto t = table::Table::create(file, fields);
  for (const auto& [code, name] : rows) {
    auto r = t.blank();
    r.setText("CODE", code);
    if (r.hasField("NAME")) r.setText("NAME", name);
    t.append(r);
  }
}

// The width follows the code: three digits for the district and three for the own part make 6. A
// unit below a department has three more, which makes 9.
const table::Structure kSubcomp = {{"CODE", table::FieldType::Character, 6},
                                   {"NAME", table::FieldType::Character, 24}};
const table::Structure kSsubcomp = {{"CODE", table::FieldType::Character, 9},
                                    {"NAME", table::FieldType::Character, 24}};

// The committee cases start from this valid list, so that their refusal can come only from the
// committee tables.
void goodList(const fs::path& place) { unitList(place / "SUBCOMP.DBF", kSubcomp, {{"810001", "甲"}}); }

// Each grp row is a committee code and a member code, and each ptr pair is a committee code and
// its counter. The two are given separately so that a case can make them disagree. pointerWidth is
// widened for a counter that would not fit the usual four places.
void committees(const fs::path& place, const std::vector<std::vector<std::string>>& grp,
                const std::vector<std::pair<std::string, double>>& ptr,
                int pointerWidth = 4) {
  auto g = table::Table::create(place / "FIRSTGRP.DBF", {{"CODE", table::FieldType::Character, 3},
                                                         {"NAME", table::FieldType::Character, 24},
                                                         {"SUBCODE", table::FieldType::Character, 3}});
  for (const auto& row : grp) {
    auto r = g.blank();
    r.setText("CODE", row[0]);
    r.setText("NAME", "初评会");
    r.setText("SUBCODE", row[1]);
    g.append(r);
  }
  auto p = table::Table::create(place / "POINTER.DBF",
                                {{"CODE", table::FieldType::Character, 3},
                                 {"NAME", table::FieldType::Character, 24},
                                 {"POINTER", table::FieldType::Numeric, pointerWidth}});
  for (const auto& [code, counter] : ptr) {
    auto r = p.blank();
    r.setText("CODE", code);
    r.setText("NAME", "初评会");
    r.setNumber("POINTER", counter);
    p.append(r);
  }
}

class RefusedDistribution : public DistributionTest,
                            public ::testing::WithParamInterface<Damage> {};

// Every damage must give exactly one message, which names the fault and ends by saying that the
// data did not change. The snapshots check that claim byte by byte.
TEST_P(RefusedDistribution, NothingChanges) {
  GetParam().make(belowPlace());
  const auto before = below.snapshot();
  const auto got = mover().receive(ExchangePlace::Email);
  EXPECT_EQ(got.kind, Kind::Refused);
  ASSERT_EQ(got.messages.size(), 1u);
  const std::string& m = got.messages[0];
  EXPECT_NE(m.find(GetParam().says), std::string::npos) << m;
  // The tail is cut by byte length on both sides, so the multi-byte characters of the sentence
  // need no special care.
  EXPECT_EQ(m.substr(m.size() - std::string("本系统的数据没有改变。").size()), "本系统的数据没有改变。");
  EXPECT_EQ(below.snapshot(), before) << "no table of the installation changed";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RefusedDistribution,
    ::testing::Values(
        Damage{"CodeTooShort", [](const fs::path& p) { unitList(p / "SUBCOMP.DBF", kSubcomp, {{"81001", "甲"}}); },
               "第1条记录的代码“81001”不是6位数字"},
        Damage{"CodeWithALetter",
               [](const fs::path& p) {
                 // The first record is valid, which shows that a single bad row refuses the whole
                 // list and that the message counts records from 1.
                 unitList(p / "SUBCOMP.DBF", kSubcomp, {{"810001", "甲"}, {"81000A", "乙"}});
               },
               "第2条记录的代码“81000A”不是6位数字"},
        Damage{"OwnPartZero",
               [](const fs::path& p) { unitList(p / "SUBCOMP.DBF", kSubcomp, {{"810000", "甲"}}); },
               "的后三位为“000”"},
        Damage{"TwiceTheSameCode",
               [](const fs::path& p) {
                 // The names differ, so the code alone makes the second record a repetition.
                 unitList(p / "SUBCOMP.DBF", kSubcomp, {{"810001", "甲"}, {"810001", "乙"}});
               },
               "与前面的记录重复"},
        Damage{"NoUnit", [](const fs::path& p) { unitList(p / "SUBCOMP.DBF", kSubcomp, {}); },
               "“SUBCOMP.DBF”中没有任何单位"},
        Damage{"NoNameField",
               [](const fs::path& p) {
                 unitList(p / "SUBCOMP.DBF", {{"CODE", table::FieldType::Character, 6}}, {{"810001", ""}});
               },
               "没有字符型字段NAME"},
        Damage{"NameTooWide",
               [](const fs::path& p) {
                 // The name has fourteen characters, which is 28 bytes at two bytes a character.
                 // It fits the 40-byte field of this file but not the installation's 24. The wider
                 // field is not refused for its width; the value in it is.
                 unitList(p / "SUBCOMP.DBF",
                          {{"CODE", table::FieldType::Character, 6}, {"NAME", table::FieldType::Character, 40}},
                          {{"810001", "东城区卫生健康委员会第一分会"}});
               },
               "的名称超过24个字节"},
        Damage{"NameNarrowerThanOurs",
               [](const fs::path& p) {
                 // The name itself would fit. The field is refused for its width alone, whatever
                 // the rows contain.
                 unitList(p / "SUBCOMP.DBF",
                          {{"CODE", table::FieldType::Character, 6}, {"NAME", table::FieldType::Character, 10}},
                          {{"810001", "东城区"}});
               },
               "“SUBCOMP.DBF”的字段NAME的宽度10窄于本系统的24"},
        Damage{"ControlCharacterInAName",
               [](const fs::path& p) { unitList(p / "SUBCOMP.DBF", kSubcomp, {{"810001", "东城\x01区"}}); },
               "第1条记录的名称含有控制字符"},
        Damage{"LettersForACounter",
               [](const fs::path& p) {
                 // Everything is valid until setRaw puts text into the numeric field, which
                 // setNumber could not do. The value fills the four places of the field, and the
                 // message shows it without the leading blanks.
                 goodList(p);
                 committees(p, {{"401", "301"}}, {{"401", 3}});
                 auto t = table::Table::open(p / "POINTER.DBF");
                 auto r = t.read(1);
                 r.setRaw("POINTER", "  ab");
                 t.write(r);
               },
               "的袋号计数“ab”不正确"},
        Damage{"NoName",
               [](const fs::path& p) { unitList(p / "SUBCOMP.DBF", kSubcomp, {{"810001", ""}}); },
               "没有单位名称"},
        Damage{"NotATable",
               [](const fs::path& p) { std::ofstream(p / "SUBCOMP.DBF") << "hello"; },
               "SUBCOMP.DBF"},
        Damage{"CommitteesWithoutCounters",
               [](const fs::path& p) {
                 // Removing the file tests a missing table. An empty POINTER.DBF would instead be
                 // a counter missing for committee 401, which is a case of its own below.
                 goodList(p);
                 committees(p, {{"401", "301"}}, {});
                 fs::remove(p / "POINTER.DBF");
               },
               "有“FIRSTGRP.DBF”而没有“POINTER.DBF”"},
        Damage{"NotACommitteeCode",
               [](const fs::path& p) {
                 // 501 has three digits and appears in both tables, so the refusal rests on the
                 // number itself and not on its form or a missing counter.
                 goodList(p);
                 committees(p, {{"501", "301"}}, {{"501", 0}});
               },
               "的初评会代码“501”不正确"},
        Damage{"SubCommitteeWithALetter",
               [](const fs::path& p) {
                 goodList(p);
                 committees(p, {{"401", "3A1"}}, {{"401", 0}});
               },
               "的小类评委会代码“3A1”不是3位数字"},
        Damage{"CommitteeWithoutItsCounter",
               [](const fs::path& p) {
                 // 401 is complete. 402 has a member but no counter, so the check must go through
                 // every committee and not stop at the first.
                 goodList(p);
                 committees(p, {{"401", "301"}, {"402", "302"}}, {{"401", 3}});
               },
               "初评会“402”在“POINTER.DBF”中没有袋号计数记录"},
        Damage{"CounterBeyondABagNumber",
               [](const fs::path& p) {
                 // The field is six wide so that 12345 can be stored at all. The refusal then
                 // concerns the value and not the width of the field.
                 goodList(p);
                 committees(p, {{"401", "301"}}, {{"401", 12345}}, 6);
               },
               "的袋号计数“12345”不正确"}),
    [](const auto& info) { return std::string(info.param.name); });

// Receiving overwrites without asking and the own unit code becomes the
// list's first, also when the list's codes do not begin with the receiver's
// own: a unit below a department that never chose its own unit, or a
// district whose code was set wrong, takes what its office above sent.
struct ForeignPrefix {
  const char* name;
  const char* own;
  const char* file;
  const char* first;
};

class ListOfAnotherPrefix : public DistributionTest,
                            public ::testing::WithParamInterface<ForeignPrefix> {};

// Runs the whole receipt on a list written by another program and expects the first code to become
// the own code, both in the outcome and in COMPANY.DBF.
TEST_P(ListOfAnotherPrefix, IsTakenAndSetsTheOwnCode) {
  const ForeignPrefix& c = GetParam();
  belowState.mycompcode = c.own;
  // The login state and COMPANY.DBF are given the same code, so the receiver starts out
  // consistent.
  below.setOwnUnit(c.own);
  if (!fs::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
  // The office above wrote the list with another program (the dbf module).
  const bool levelThree = std::string(c.file) == "SSUBCOMP.DBF";
  // Builds a second code with the same parent: 810003001 gives 810003009, and 820001 gives 820009.
  // With two rows the test can tell that the first one is used.
  const std::string second = std::string(c.first).substr(0, levelThree ? 6 : 3) + "009";
  const fs::path rows = belowInst.root() / "rows.json";
  // The temporary stream is destroyed at the end of this statement, which writes the file out
  // before the script reads it.
  std::ofstream(rows) << "[{\"values\": {\"CODE\": \"" << c.first
                      << "\", \"NAME\": \"甲\"}}, {\"values\": {\"CODE\": \"" << second
                      << "\", \"NAME\": \"乙\"}}]";
  int status = 0;
  // The field description holds semicolons, blanks and parentheses, which the shell would
  // interpret without the quoting.
  runCommand(std::string(kPython) + " " + script("exchange/write_city_return.py") + " " +
                 shellQuoted(belowPlace(c.file).string()) + " db3 " +
                 shellQuoted(levelThree ? "CODE C(9); NAME C(24)" : "CODE C(6); NAME C(24)") + " " +
                 shellQuoted(rows.string()),
             &status);
  ASSERT_EQ(status, 0);
  const auto got = mover().receive(ExchangePlace::Email);
  ASSERT_EQ(got.kind, Kind::Received) << got.messages.front();
  EXPECT_EQ(got.ownUnitCode, c.first);
  EXPECT_EQ(below.depart(), c.first);
  // The message is searched for in the list and not expected at a fixed position, because a
  // receipt without committee files puts a notice about them first.
  EXPECT_NE(std::find(got.messages.begin(), got.messages.end(),
                      std::string("本部门(单位)代码已设为接收到的第一个单位代码“") + c.first +
                          "”，请在“本部门(单位)设置”中选定本部门(单位)。"),
            got.messages.end());
  EXPECT_EQ(got.messages.back(), "数据接收完毕！");
}

// 810001 is a department, so it looks for SSUBCOMP.DBF and takes 810003001 although that unit
// belongs to 810003. 810 is a district and takes 820001 in the same way.
INSTANTIATE_TEST_SUITE_P(
    Receivers, ListOfAnotherPrefix,
    ::testing::Values(ForeignPrefix{"UnderADepartmentThatNeverChoseItsUnit", "810001",
                                    "SSUBCOMP.DBF", "810003001"},
                      ForeignPrefix{"AnotherDistrictsList", "810", "SUBCOMP.DBF", "820001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DistributionTest, AListWrittenByAnotherProgramIsTakenIntoTheInstallationsOwnTable) {
  if (!fs::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
  int status = 0;
  runCommand(std::string(kPython) + " " + script("admin/write_foreign_unit_list.py") + " " +
                 shellQuoted(belowPlace().string()),
             &status);
  ASSERT_EQ(status, 0);
  // A precondition of the test: if the script wrote a dBASE III file, the later check of the
  // installation's own format would prove nothing.
  ASSERT_EQ(table::Table::open(belowPlace("SUBCOMP.DBF")).format(), table::Format::FoxPro2);
  const auto got = mover().receive(ExchangePlace::Email);
  ASSERT_EQ(got.kind, Kind::Received) << got.messages.front();
  EXPECT_EQ(below.rows("SUBCOMP.DBF"),
            (std::vector<std::string>{"810001|东城区卫生健康委员会", "810002|West District"}))
      << "the deleted unit is not taken";
  // The rows are copied into the existing table and the file itself is not put in its place, so
  // the format and field widths stay those of the installation.
  auto own = table::Table::open(below.code("SUBCOMP.DBF"));
  EXPECT_EQ(own.format(), table::Format::Dbase3) << "the installation's table keeps its layout";
  ASSERT_EQ(own.structure().size(), 2u);
  EXPECT_EQ(own.structure()[0].name, "CODE");
  EXPECT_EQ(own.structure()[0].length, 6);
  EXPECT_EQ(own.structure()[1].length, 24);
  EXPECT_EQ(below.depart(), "810001");
}

TEST_F(DistributionTest, DistributionFilesAreReadBackExactlyByOtherPrograms) {
  if (!fs::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
  ASSERT_TRUE(distribution().distribute(ExchangePlace::Email).done);
  for (const char* f : {"SUBCOMP.DBF", "FIRSTGRP.DBF", "POINTER.DBF"}) {
    int status = 0;
    const std::string out =
        runCommand(std::string(kPython) + " " + script("exchange/read_exchange_file.py") + " " +
                       shellQuoted((inst_.root() / "EMAIL" / f).string()),
                   &status);
    ASSERT_EQ(status, 0) << f;
    // What the engine reads in the installation's own table, field by field.
    std::string expected;
    // The script's output is expected to list all rows as read by dbfread and then all rows as
    // read by dbf. A line looks like dbfread|CODE=810001|NAME= followed by the name, so a
    // difference in field order, row order or value breaks the comparison.
    for (const char* reader : {"dbfread", "dbf"})
      table::Table::open(tables.code(f)).forEach([&](const table::Record& r) {
        std::string line = reader;
        for (const auto& field : r.fields()) line += "|" + field.name + "=" + r.text(field.name);
        expected += line + "\n";
      });
    EXPECT_EQ(out, expected) << f;
  }
}

TEST_F(DistributionTest, APlaceThatTakesNoFileIsNamedAndNothingIsWritten) {
  // A missing folder stands for a drive without a disk. The last check makes sure that the
  // distribution does not create the folder and then report success.
  fs::remove_all(inst_.root() / "A");
  const auto out = distribution().distribute(ExchangePlace::DriveA);
  EXPECT_FALSE(out.done);
  EXPECT_EQ(out.message, "软盘A:\\内无法写入数据！\n\n请确认软盘已经插入，并且没有写保护。");
  EXPECT_FALSE(fs::exists(inst_.root() / "A"));
}

TEST_F(DistributionTest, TheThreeFilesGoTogetherOrNotAtAll) {
  const fs::path a = inst_.root() / "A";
  // Plain text is enough here, because the test compares the old content and does not open it as a
  // table.
  std::ofstream(a / "SUBCOMP.DBF") << "an earlier distribution";
  fs::create_directory(a / "POINTER.DBF");  // the last of the three cannot be put in place
  const auto out = distribution().distribute(ExchangePlace::DriveA);
  EXPECT_FALSE(out.done);
  EXPECT_NE(out.message.find("POINTER.DBF"), std::string::npos) << out.message;
  // The earlier file must hold its old bytes again after the failure, and FIRSTGRP.DBF, which was
  // not there before, must not remain.
  EXPECT_EQ(bytesOf(a / "SUBCOMP.DBF"), "an earlier distribution");
  EXPECT_FALSE(fs::exists(a / "FIRSTGRP.DBF"));
  std::vector<std::string> left;
  // Listing the whole folder catches a leftover under any name. The names are sorted because a
  // directory iterator promises no order.
  for (const auto& e : fs::directory_iterator(a)) left.push_back(e.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"POINTER.DBF", "SUBCOMP.DBF"})) << "no work file left";
}

TEST_F(DistributionTest, AReceiptThatCannotHaveEveryTableChangesNone) {
  ASSERT_TRUE(distribution().distribute(ExchangePlace::DriveA).done);
  carry(inst_.root() / "A", ExchangePlace::Email);
  const auto before = below.snapshot();
  {
    // Another operator has the counters open.
    const auto held = table::Table::open(below.code("POINTER.DBF"));
    const auto got = mover().receive(ExchangePlace::Email);
    EXPECT_EQ(got.kind, Kind::Failed);
    ASSERT_EQ(got.messages.size(), 1u);
    EXPECT_NE(got.messages[0].find("POINTER.DBF"), std::string::npos) << got.messages[0];
  }
  EXPECT_EQ(below.snapshot(), before);
  // The same files are received without being carried again, so the failed attempt left them
  // usable at the place.
  EXPECT_EQ(mover().receive(ExchangePlace::Email).kind, Kind::Received) << "once it is free";
}

TEST_F(DistributionTest, AnEmptyListIsNeverDistributed) {
  // A department (level 2) administers SSUBCOMP.DBF, which is empty here,
  // though SUBCOMP.DBF has units.
  auto d = distribution("810001");
  EXPECT_EQ(d.list(), data::SubordinateList::Ssubcomp);
  EXPECT_EQ(d.count(), 0u);
  EXPECT_EQ(d.countCaption(), "下属单位个数：");
  const auto out = d.distribute(ExchangePlace::Email);
  EXPECT_FALSE(out.done);
  EXPECT_EQ(out.message, "无下属部门(单位)数据，不能进行数据分发！");
  // The refusal comes before any file is made, so a receiver cannot find an empty list at the
  // place.
  EXPECT_FALSE(fs::exists(inst_.root() / "EMAIL" / "SSUBCOMP.DBF"));
}

}  // namespace
}  // namespace lanshan::admin
