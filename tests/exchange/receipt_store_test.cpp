// "接收" against the installation's tables: the stored record, the
// duplicate ID, numbering on receipt with the committee counters, and two
// processes receiving at once.
#include "exchange/receipt_store.h"

#include <algorithm>
#include <set>

#include "exchange/receipt_fixture.h"
#include "exchange/received_file.h"
#include "data/installation_lock.h"
#include "support/forked.h"

namespace lanshan::exchange {
namespace {

using testing::idOf;
using Kind = ReceiptOutcome::Kind;

// Each test writes a received file of varied junior applicants, reads a record back as a draft and
// hands it to a ReceiptStore, then checks the outcome against PERBASE.DBF and the committee's
// counter. receive() builds a new store for each call, so a duplicate or an advanced counter can
// be known only from the tables. The moment of receipt is fixed here so that the stored date and
// time can be compared exactly.
const ReceiptMoment kMoment{text::Date{2026, 3, 9}, "14:05:09"};

class ReceiptStoreTest : public testing::ReceiptTest {
 protected:
  ReceiptStoreTest() {
    department("810003", "西郊区建设局");
    // With the counter at 7, the next number given for committee 401 is 8.
    committee("401", "西郊区工程技术初评会", "301", 7);
  }
  // Record `n` of a file of the given records, as the audit reads it.
  data::ApplicantDraft shown(const std::vector<testing::Change>& records, std::uint32_t n = 1) {
    // The draft comes from a real file through ReceivedFile, so these tests cover the reading of a
    // record as well as its storing.
    return ReceivedFile(received("P810003.DBF", records)).read(n).draft;
  }
  ReceiptOutcome receive(const data::ApplicantDraft& d, const std::string& sender = "810003") {
    return ReceiptStore(inst.places(), state).receive(d, sender, kMoment);
  }
};

// The values are given untidily to show how they are stored: leading spaces go, slashes in dates
// become dots, the unfilled "19  /  " becomes a lone dot and an empty NOEDUC becomes "00".
TEST_F(ReceiptStoreTest, StoresTheShownRecordWithTheReceiptFields) {
  const auto d = shown({[](table::Record& r) {
    r.setText("NAME", " 张三");
    r.setText("COMPANY", "  东城区建筑设计院");
    r.setText("BIRTHDATE", "1985/07/15");
    r.setText("GRADDATE1", "2007/07");
    r.setText("GRADDATE2", "19  /  ");
    r.setText("NOEDUC", "");
    r.setText("DSPEC1", "1钢结构");
    r.setText("POSITION", "  主任");
    r.setText("NPROFF1", "302");
    r.setText("TPRESULT", "1");  // beyond the 35 fields: never taken
  }});
  const auto out = receive(d, "NONE");
  ASSERT_EQ(out.kind, Kind::Received) << out.failure;
  const auto all = stored();
  ASSERT_EQ(all.size(), 1u);
  const table::Record& r = all[0];
  // Fields not set above have the values of junior(). From USERID on they are filled by the
  // receipt itself, apart from TPRESULT, which stays empty although the file had "1".
  const std::vector<std::pair<const char*, std::string>> expected = {
      {"NAME", "张三"},           {"ID", idOf(1)},           {"SEX", "T"},
      {"BIRTHDATE", "1985.07.15"}, {"COMPANY", "东城区建筑设计院"}, {"OWNER", "02"},
      {"LEVEL", "03"},            {"SPECGRP", "301"},        {"CLASS", "01"},
      {"FENLIU", "F"},            {"GRADDATE1", "2007.07"},  {"COLLEGE1", "东岭理工大学"},
      {"SSPEC1", "土木工程"},     {"EDUC1", "06"},           {"GRADDATE2", "."},
      {"COLLEGE2", ""},           {"SSPEC2", ""},            {"EDUC2", ""},
      {"DSPEC", "103"},           {"DSPEC1", "1钢结构"},     {"DAGE", "8"},
      {"OPROFF1", "技术员"},      {"TOTAL1", "5"},           {"OPROFF2", ""},
      {"TOTAL2", "0"},            {"NPROFF", "301"},         {"NPROFF1", "302"},
      {"EXCELLENT", "2"},         {"GOOD", "3"},             {"PASS", "0"},
      {"ENGLISH", "01"},          {"COMPUTER", "01"},        {"NOEDUC", "00"},
      {"REEDUC", "T"},            {"POSITION", "主任"},      {"USERID", "7"},
      {"RCVDATE", "20260309"},    {"RCVTIME", "14:05:09"},   {"PRINTID", "F"},
      {"SUBCOMP", "E"},           {"CODE", ""},              {"TPRESULT", ""}};
  for (const auto& [field, value] : expected) EXPECT_EQ(r.text(field), value) << field;
  // raw() keeps the padding that text() drops, so this checks that all three places are written.
  EXPECT_EQ(r.raw("SUBCOMP"), "E  ");
}

TEST_F(ReceiptStoreTest, SecondEducationAndSecondPostAreStoredWhenShown) {
  const auto d = shown({[](table::Record& r) {
    r.setText("GRADDATE2", "2012/01");
    r.setText("EDUC2", "02");
    r.setText("OPROFF2", "");
    // The count is stored even though the post beside it is empty.
    r.setNumber("TOTAL2", 3);
  }});
  ASSERT_EQ(receive(d).kind, Kind::Received);
  const table::Record r = stored().at(0);
  EXPECT_EQ(r.text("GRADDATE2"), "2012.01");
  EXPECT_EQ(r.text("EDUC2"), "02");
  EXPECT_EQ(r.number("TOTAL2"), 3);
}

TEST_F(ReceiptStoreTest, AnIdAlreadyHeldIsRefusedAndNothingWritten) {
  const auto d = shown({nullptr});
  ASSERT_EQ(receive(d).kind, Kind::Received);
  const int before = counter("401");
  EXPECT_EQ(receive(d).kind, Kind::DuplicateId);
  EXPECT_EQ(stored().size(), 1u);
  EXPECT_EQ(counter("401"), before);
}

TEST_F(ReceiptStoreTest, TheIdComparesExactly) {
  // A stored ID that the received one begins with is another person.
  {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    // Cut to 17 characters, so the stored ID matches the start of the received one. A prefix
    // comparison would refuse the applicant as a duplicate.
    r.setText("ID", idOf(1).substr(0, 17));
    t.append(r);
  }
  EXPECT_EQ(receive(shown({nullptr})).kind, Kind::Received);
}

TEST_F(ReceiptStoreTest, AnIdOfADeletedApplicantIsReceived) {
  const auto d = shown({nullptr});
  ASSERT_EQ(receive(d).kind, Kind::Received);
  // Only marks the record; it stays in the table, and the duplicate test has to pass over it.
  table::Table::open(perbase()).setDeleted(1, true);
  EXPECT_EQ(receive(d).kind, Kind::Received);
  // Two records are in the table now, but stored() leaves out the deleted one.
  EXPECT_EQ(stored().size(), 1u);
}

// The number has to agree in three places: the outcome, the stored CODE and the counter, which
// moves from 7 to 8. SUBCOMP holds the same 003 that begins the code.
TEST_F(ReceiptStoreTest, DepartmentsInitialCommitteeApplicantIsNumbered) {
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "401"); }});
  const auto out = receive(d);
  ASSERT_EQ(out.kind, Kind::Received);
  EXPECT_EQ(out.code, "0034010008");
  EXPECT_EQ(counter("401"), 8);
  const table::Record r = stored().at(0);
  EXPECT_EQ(r.text("CODE"), "0034010008");
  EXPECT_EQ(r.text("SPECGRP"), "401");
  EXPECT_EQ(r.raw("SUBCOMP"), "003");
}

TEST_F(ReceiptStoreTest, BasicUnitsApplicantOfACommitteeIsNotNumbered) {
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "401"); }});
  // The committee has a counter ready, so the sender NONE is the only reason that no number is
  // given.
  ASSERT_EQ(receive(d, "NONE").kind, Kind::Received);
  EXPECT_EQ(stored().at(0).text("CODE"), "");
  EXPECT_EQ(counter("401"), 7);
}

TEST_F(ReceiptStoreTest, CommitteeNotOfThisInstallationKeepsItsCodeUnnumbered) {
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "409"); }});
  const auto out = receive(d);
  ASSERT_EQ(out.kind, Kind::Received);
  // No number was due for this committee, so the absent counter is not reported as missing.
  EXPECT_FALSE(out.counterMissing);
  EXPECT_EQ(stored().at(0).text("CODE"), "");
  EXPECT_EQ(stored().at(0).text("SPECGRP"), "409");
}

TEST_F(ReceiptStoreTest, CommitteeCodesCompareExactly) {
  // "40" is not "401": a prefix match would number it from 401's counter.
  row(data::TableCatalogue::kFirstgrp.file, {{"CODE", "40"}, {"NAME", "四十"}, {"SUBCODE", "302"}});
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "40"); }});
  const auto out = receive(d);
  ASSERT_EQ(out.kind, Kind::Received);
  EXPECT_TRUE(out.counterMissing);
  EXPECT_EQ(stored().at(0).text("CODE"), "");
  EXPECT_EQ(counter("401"), 7);
}

TEST_F(ReceiptStoreTest, MissingCounterRowLeavesTheApplicantUnnumbered) {
  // committee() would write the counter row as well, so only the FIRSTGRP row is added here.
  row(data::TableCatalogue::kFirstgrp.file,
      {{"CODE", "402"}, {"NAME", "卫生"}, {"SUBCODE", "302"}});
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "402"); }});
  const auto out = receive(d);
  ASSERT_EQ(out.kind, Kind::Received);
  EXPECT_TRUE(out.counterMissing);
  EXPECT_EQ(stored().at(0).text("CODE"), "") << "never 0000";
}

TEST_F(ReceiptStoreTest, BagNumberAboveNineThousandNineHundredNinetyNineIsRefused) {
  committee("403", "教师", "303", 9999);
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "403"); }});
  EXPECT_EQ(receive(d).kind, Kind::BagNumberFull);
  // A full counter refuses the whole receipt, unlike a missing one, where the applicant is stored
  // without a number.
  EXPECT_TRUE(stored().empty());
  EXPECT_EQ(counter("403"), 9999);
}

TEST_F(ReceiptStoreTest, BusyInstallationWritesNothing) {
  // Held for the whole test, so the store's wait must run out. Its text is what the failure has to
  // name.
  const data::InstallationLock held(data::InstallationLock::fileFor(inst.places(), state.folders),
                                    "保存申报人员数据");
  ReceiptStore store(inst.places(), state);
  store.setLockTimeout(std::chrono::milliseconds(50));
  const auto d = shown({[](table::Record& r) { r.setText("SPECGRP", "401"); }});
  const auto out = store.receive(d, "810003", kMoment);
  EXPECT_EQ(out.kind, Kind::Failed);
  EXPECT_NE(out.failure.find("保存申报人员数据"), std::string::npos) << out.failure;
  EXPECT_TRUE(stored().empty());
  // The counter is checked along with the table because a number used up by a failed receipt would
  // leave a gap.
  EXPECT_EQ(counter("401"), 7);
}

// Six operators accept six applicants of one committee at the same moment,
// and two of them the same applicant: every bag number is given once, the
// ID is stored once.
TEST_F(ReceiptStoreTest, OperatorsReceivingAtOnceGiveDistinctBagNumbers) {
  std::vector<testing::Change> records;
  for (int i = 0; i < 6; ++i)
    records.push_back([](table::Record& r) { r.setText("SPECGRP", "401"); });
  // Written once before the processes start, so they all read the same file.
  const auto file = received("P810003.DBF", records);
  const auto codes = lanshan::testing::runTogether(7, [&](int i) {
    // Processes 0 to 5 take records 1 to 6, and process 6 takes record 1 again, so it competes
    // with process 0.
    const auto d = ReceivedFile(file).read(static_cast<std::uint32_t>(i < 6 ? i + 1 : 1)).draft;
    return static_cast<int>(ReceiptStore(inst.places(), state).receive(d, "810003", kMoment).kind);
  });
  // Either of the two with the same applicant may come first, so the outcomes are counted and not
  // tied to a process.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<int>(Kind::Received)), 6);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), static_cast<int>(Kind::DuplicateId)), 1);
  std::set<std::string> numbers, ids;
  for (const auto& r : stored()) {
    numbers.insert(r.text("CODE"));
    ids.insert(r.text("ID"));
  }
  // Six receipts from counter 7 give 0008 to 0013. A number given twice would make the set
  // smaller.
  EXPECT_EQ(numbers, (std::set<std::string>{"0034010008", "0034010009", "0034010010",
                                            "0034010011", "0034010012", "0034010013"}));
  EXPECT_EQ(ids.size(), 6u);
  // 7 and six receipts make 13. A number spent on the refused duplicate would show here as 14.
  EXPECT_EQ(counter("401"), 13);
}

}  // namespace
}  // namespace lanshan::exchange
