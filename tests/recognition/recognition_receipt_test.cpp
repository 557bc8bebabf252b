// The receipt of recognised persons from below: the place's file found and
// counted, each person checked (duplicate ID compared whole, the sending
// department), accepted into PERB.DBF with its CODE repaired or refused,
// and a damaged or foreign file refused before anything is written.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/recognition_tables.h"
#include "data/table_catalogue.h"
#include "recognition/received_recognition.h"
#include "recognition/recognition_receipt.h"
#include "support/command.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::recognition {
namespace {

using data::TableCatalogue;

// Tests the receipt without its dialogs: report() lays a file in A, locate() judges the place,
// opened() starts the receipt and stored() reads PERB back. The receipt needs PERB to itself, so a
// test resets it before calling stored().
class RecognitionReceiptTest : public ::testing::Test {
 protected:
  RecognitionReceiptTest() {
    state.mycompcode = "810";
    auto sub = TableCatalogue::open(inst.places(), state.folders, TableCatalogue::kSubcomp,
                                    table::Access::Exclusive);
    sub.zap();
    // Each department is named after its code, so the name returned by a check tells which one was
    // looked up.
    for (const char* code : {"810001", "810002"}) {
      auto r = sub.blank();
      r.setText("CODE", code);
      r.setText("NAME", std::string("部门") + code);
      sub.append(r);
    }
  }
  std::filesystem::path atA() { return inst.path("A:\\PERBRT.DBF"); }
  std::filesystem::path perb() {
    return TableCatalogue::path(inst.places(), state.folders, TableCatalogue::kPerb);
  }
  // A report file written by this system's engine.
  void report(const std::vector<std::vector<std::pair<const char*, std::string>>>& persons) {
    auto t = table::Table::create(atA(), data::RecognitionTables::perb());
    for (const auto& fields : persons) {
      auto r = t.blank();
      for (const auto& [f, v] : fields) r.setText(f, v);
      t.append(r);
    }
  }
  // Closes PERB again on return, which leaves it free for the receipt to open.
  void storeInPerb(const std::string& id) {
    auto t = table::Table::open(perb());
    auto r = t.blank();
    r.setText("ID", id);
    r.setText("NAME", "已有");
    t.append(r);
  }
  std::vector<table::Record> stored() {
    std::vector<table::Record> out;
    table::Table::open(perb()).forEach([&](const table::Record& r) { out.push_back(r); });
    return out;
  }
  std::unique_ptr<RecognitionReceipt> opened() {
    // Only the busy flag is checked here; the pointer is handed on as it came.
    bool busy = false;
    auto r = RecognitionReceipt::open(inst.places(), state.folders, atA(), &busy);
    EXPECT_FALSE(busy);
    return r;
  }

  lanshan::testing::Installation inst;
  data::LoginState state;
};

// NoFile is kept for a report that is absent. One without records and one whose only record is
// marked deleted both give NoPersons.
TEST_F(RecognitionReceiptTest, PlaceWithoutFileOrPersons) {
  EXPECT_EQ(ReceivedRecognition::locate(inst.places(), state, data::ExchangePlace::DriveA).kind,
            RecognitionLocate::Kind::NoFile);
  report({});
  EXPECT_EQ(ReceivedRecognition::locate(inst.places(), state, data::ExchangePlace::DriveA).kind,
            RecognitionLocate::Kind::NoPersons);
  report({{{"CODE", "81000113"}, {"ID", "1"}}});
  table::Table::open(atA()).setDeleted(1, true);  // a deleted person is no person
  EXPECT_EQ(ReceivedRecognition::locate(inst.places(), state, data::ExchangePlace::DriveA).kind,
            RecognitionLocate::Kind::NoPersons);
}

TEST_F(RecognitionReceiptTest, TopLevelPersonsAreAskedAboutOnlyAtATopLevelInstallation) {
  struct Case {
    const char* mycompcode;
    const char* code;
    RecognitionLocate::Kind kind;
  };
  // Blanks and 000 in characters 4 to 6 both mean that no department is named, so "810   13" and
  // "81000013" are both asked about. An installation code of 810000 counts as top level just as
  // 810 does. At 810001, a department itself, the same "810   13" is simply Found.
  const std::vector<Case> cases = {
      {"810", "810   13", RecognitionLocate::Kind::AskTopLevel},
      {"810", "81000013", RecognitionLocate::Kind::AskTopLevel},
      {"810000", "81000013", RecognitionLocate::Kind::AskTopLevel},
      {"810", "81000113", RecognitionLocate::Kind::Found},
      {"810001", "810   13", RecognitionLocate::Kind::Found},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mycompcode) + " " + c.code);
    state.mycompcode = c.mycompcode;
    report({{{"CODE", c.code}, {"ID", "110101199001010012"}}});
    EXPECT_EQ(ReceivedRecognition::locate(inst.places(), state, data::ExchangePlace::DriveA).kind,
              c.kind);
  }
}

// A repaired code is made of the first six characters, the class taken from character 10 and the
// level taken from LEVEL: "810001   2" with level "3" gives 810001, 2 and 3, hence "81000123". A
// code that does not fit the shifted pattern comes back unchanged, and LEVEL is then ignored.
TEST_F(RecognitionReceiptTest, CodeRepairOfShiftedCodes) {
  struct Case {
    const char* code;
    const char* level;
    const char* stored;
  };
  const std::vector<Case> cases = {
      {"810001   2", "3", "81000123"},     // shifted: class at 10, level from LEVEL
      {"810001   1", " 1 ", "81000111"},   // the level trimmed
      {"810001   4", "1", "810001   4"},   // class 4 is not shifted
      {"8100011 21", "1", "8100011 21"},   // character 7 not blank
      {"81000123", "3", "81000123"},       // an ordinary code
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReceivedRecognition::repairedCode(c.code, c.level), c.stored) << c.code;
}

TEST_F(RecognitionReceiptTest, ChecksInTheirOrderAndTheDuplicateComparedWhole) {
  storeInPerb("110101199001010012");
  // Without the century 19 and the last character this number reads 110101920304002, the ID of the
  // last person in the report. IDs are compared as whole strings, so the two do not match and that
  // person is accepted.
  storeInPerb("110101199203040028");
  report({
      {{"CODE", "81000113"}, {"ID", "110101199001010012"}, {"NAME", "重复"}},
      {{"CODE", "81000913"}, {"ID", "110101199001010012"}, {"NAME", "两者"}},
      {{"CODE", "81000913"}, {"ID", "110101900101001"}, {"NAME", "外来"}},
      {{"CODE", "8100"}, {"ID", "110101900101002"}, {"NAME", "短码"}},
      // the 15-character form of a stored 18-character number is no duplicate
      {{"CODE", "81000223"}, {"ID", "110101920304002"}, {"NAME", "十五"}},
  });
  auto receipt = opened();
  ASSERT_TRUE(receipt);
  struct Expect {
    const char* message;
    const char* department;
    int failures;
  };
  // A duplicate still gets its department name, because the department is looked up whether or not
  // the ID check failed. The second person fails both checks: failures is 2 and the department's
  // message is the one that remains. The code "8100" is too short to name a department and fails
  // in the same way as an unknown one.
  const std::vector<Expect> expected = {
      {RecognitionReceipt::kDuplicate, "部门810001", 1},
      {RecognitionReceipt::kWrongDepartment, "", 2},
      {RecognitionReceipt::kWrongDepartment, "", 1},
      {RecognitionReceipt::kWrongDepartment, "", 1},
      {RecognitionReceipt::kAcceptable, "部门810002", 0},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE((*receipt->current())["NAME"]);
    const PersonCheck c = receipt->check();
    EXPECT_EQ(c.message, e.message);
    EXPECT_EQ(c.department, e.department);
    EXPECT_EQ(c.failures, e.failures);
    EXPECT_EQ(c.acceptable, e.failures == 0);
    // Either decision moves current() on to the next person, which keeps the receipt in step with
    // the expected rows.
    if (c.acceptable) receipt->accept(); else receipt->refuse();
  }
  EXPECT_TRUE(receipt->finished());
  EXPECT_EQ(receipt->accepted(), 1u);
  EXPECT_EQ(receipt->refused(), 4u);
  // Lets go of PERB before stored() opens it. Two records put there beforehand and one accepted
  // make 3, with the new one last.
  receipt.reset();
  ASSERT_EQ(stored().size(), 3u);
  EXPECT_EQ(stored()[2].text("NAME"), "十五");
}

// The duplicate check has to see persons taken earlier in the same receipt, not just those that
// PERB held when it was opened. The second entry is no duplicate until the first accept().
TEST_F(RecognitionReceiptTest, TheSamePersonTwiceIsTakenOnce) {
  report({{{"CODE", "81000113"}, {"ID", "110101199001010012"}, {"NAME", "甲"}},
          {{"CODE", "81000113"}, {"ID", "110101199001010012"}, {"NAME", "甲"}}});
  auto receipt = opened();
  ASSERT_TRUE(receipt->check().acceptable);
  receipt->accept();
  EXPECT_EQ(receipt->check().message, RecognitionReceipt::kDuplicate);
  receipt->accept();  // refused by the check: nothing appended, nothing counted
  EXPECT_EQ(receipt->accepted(), 1u);
  // An accept() that is turned down does not move on either; the person waits until refuse() is
  // called.
  EXPECT_FALSE(receipt->finished());
  receipt->refuse();
  EXPECT_TRUE(receipt->finished());
  receipt.reset();
  EXPECT_EQ(stored().size(), 1u);
  // The received file is never changed: it can be received again.
  EXPECT_EQ(table::Table::open(atA()).count(), 2u);
}

TEST_F(RecognitionReceiptTest, PerbInUseElsewhereOpensNothing) {
  report({{{"CODE", "81000113"}, {"ID", "110101199001010012"}}});
  // One open handle is enough to stop the receipt: open() returns null and gives the reason
  // through busy, without a message of its own.
  const auto other = table::Table::open(perb());
  bool busy = false;
  EXPECT_FALSE(RecognitionReceipt::open(inst.places(), state.folders, atA(), &busy));
  EXPECT_TRUE(busy);
}

TEST_F(RecognitionReceiptTest, AnotherProgramsFileIsReceivedFieldByFieldWithItsCodeRepaired) {
  // The report is written by a Python script, so without the system's Python the test is skipped
  // and does not fail.
  if (!std::filesystem::exists(lanshan::testing::kSystemPython)) GTEST_SKIP();
  const std::string script = std::string(LANSHAN_SOURCE_DIR) + "/tests/recognition/write_perbrt.py";
  // Both paths are put in single quotes for the shell, since they may contain blanks. A result of
  // 0 means the script ended without an error.
  ASSERT_EQ(std::system((std::string(lanshan::testing::kSystemPython) + " '" + script + "' '" +
                         atA().string() + "'")
                            .c_str()),
            0);
  const auto found = ReceivedRecognition::locate(inst.places(), state, data::ExchangePlace::DriveA);
  ASSERT_EQ(found.kind, RecognitionLocate::Kind::Found) << found.message;
  auto receipt = opened();
  ASSERT_TRUE(receipt);
  while (receipt->current()) {
    // The ASSERT also guards the loop: accept() does not move past a person who fails the check,
    // so going on would repeat the same person forever.
    ASSERT_TRUE(receipt->check().acceptable) << receipt->check().message;
    receipt->accept();
  }
  receipt.reset();
  const auto all = stored();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].text("CODE"), "81000113");
  EXPECT_EQ(all[0].text("NAME"), "王小明");
  EXPECT_EQ(all[0].logical("SEX"), true);
  EXPECT_EQ(all[0].text("DSPEC1"), "1钢结构");
  EXPECT_EQ(all[0].number("DAGE"), 6);
  EXPECT_EQ(all[1].text("CODE"), "81000122");
  EXPECT_EQ(all[1].text("OSPECGRP"), "东岭市中级评委会");
  EXPECT_EQ(all[1].logical("SEX"), false);
  EXPECT_TRUE(all[1].isBlank("POSITION"));
  EXPECT_TRUE(all[1].isBlank("ZC_FILENO"));
}

TEST_F(RecognitionReceiptTest, AFileWithoutATakenFieldOrWithBadBytesIsRefused) {
  // Without LEVEL: refused at the place, naming the field.
  table::Structure without;
  // Copies PERB's structure less one field, so the missing LEVEL is the only thing that can be
  // found wrong with the file.
  for (const auto& f : data::RecognitionTables::perb())
    if (f.name != "LEVEL") without.push_back(f);
  { auto t = table::Table::create(atA(), without); auto r = t.blank(); r.setText("ID", "1"); t.append(r); }
  auto found = ReceivedRecognition::locate(inst.places(), state, data::ExchangePlace::DriveA);
  // A missing field is noticed by locate(), before there is a receipt. Bad bytes in a field are
  // noticed later, when check() reaches the person who has them.
  EXPECT_EQ(found.kind, RecognitionLocate::Kind::Faulty);
  EXPECT_NE(found.message.find("LEVEL"), std::string::npos) << found.message;

  // A name holding a control character: that person can only be refused.
  report({{{"CODE", "81000113"}, {"ID", "110101199001010012"}, {"NAME", "王"}}});
  {
    // The enclosing block closes the report before the receipt opens it.
    auto t = table::Table::open(atA());
    auto r = t.read(1);
    // setRaw() puts the bytes in as given, and the length of 3 is stated so that the control
    // character 01 at the end is included.
    r.setRaw("NAME", std::string("\xcd\xf5\x01", 3));
    t.write(r);
  }
  auto receipt = opened();
  const PersonCheck c = receipt->check();
  EXPECT_FALSE(c.acceptable);
  EXPECT_NE(c.message.find("NAME"), std::string::npos) << c.message;
  // Called in spite of the failed check to show that it has no effect: PERB must still be empty
  // afterwards.
  receipt->accept();
  receipt.reset();
  EXPECT_EQ(stored().size(), 0u);
}

// The demo's department report waiting in A: two new persons (one with a
// shifted CODE) are received, the one the district holds is refused.
TEST(DemoRecognitionReport, TwoAreReceivedAndTheOneHeldAlreadyIsRefused) {
  // Uses the demo tables with their own departments and persons, and so not the fixture above,
  // which empties the department table.
  lanshan::testing::Installation demo(lanshan::testing::Installation::Tables::Demo);
  data::LoginState state;
  state.mycompcode = "810";
  const auto found = ReceivedRecognition::locate(demo.places(), state, data::ExchangePlace::DriveA);
  ASSERT_EQ(found.kind, RecognitionLocate::Kind::Found) << found.message;
  bool busy = false;
  // Opens the path that locate() returned, so the file that was judged is also the one received.
  auto receipt = RecognitionReceipt::open(demo.places(), state.folders, found.path, &busy);
  ASSERT_TRUE(receipt);
  std::vector<std::string> messages;
  while (receipt->current()) {
    const PersonCheck c = receipt->check();
    messages.push_back(c.message);
    EXPECT_EQ(c.department, "西郊区教育局");
    // Every round has to decide one way or the other, or current() would stay on the same person
    // and the loop would not end.
    if (c.acceptable) receipt->accept(); else receipt->refuse();
  }
  EXPECT_EQ(messages, (std::vector<std::string>{RecognitionReceipt::kAcceptable,
                                                RecognitionReceipt::kAcceptable,
                                                RecognitionReceipt::kDuplicate}));
  receipt.reset();
  std::vector<std::string> codes;
  TableCatalogue::open(demo.places(), state.folders, TableCatalogue::kPerb)
      .forEach([&](const table::Record& r) { codes.push_back(r.text("CODE")); });
  // Accepted persons are appended, so the two new ones are the last records whatever the demo held
  // before. The check also keeps the unsigned size() - 2 from wrapping round.
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(codes[codes.size() - 2], "81000114");
  EXPECT_EQ(codes.back(), "81000114") << "the shifted CODE repaired";
}

}  // namespace
}  // namespace lanshan::recognition
