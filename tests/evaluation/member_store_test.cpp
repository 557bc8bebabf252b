// The member register's store: serials over both panels and after
// deletions, the empty member as stored, the rewrite that keeps the code
// and the panel, deletions that cannot have the table, and two saves
// racing for one serial.
#include <thread>

#include "evaluation/member_fixture.h"
#include "evaluation/member_draft.h"

namespace lanshan::evaluation {
namespace {

using testing::MemberTest;
using Kind = MemberOutcome::Kind;

// Adds nothing to the shared fixture but a suite name of its own.
class MemberStoreTest : public MemberTest {};

// The member 101007 belongs to another committee and does not move the serial of 123. The
// arguments of add are the draft, the committee, the panel, the code shown in the form, the
// operator and the day.
TEST_F(MemberStoreTest, TheFirstMemberOfACommitteeIsItsCodeAnd001) {
  member("101007", "01");
  EXPECT_EQ(store.nextCode("123"), "123001");
  const auto out = store.add({}, "123", "02", "123001", "101", day);
  EXPECT_EQ(out.kind, Kind::Done);
  EXPECT_EQ(out.code, "123001");
}

// Panels 01 and 02 draw from one sequence, and the record of 109 stored last is passed over when
// 123 looks for its own last one.
TEST_F(MemberStoreTest, SerialsRunAcrossBothPanelsAndFollowTheLastRecord) {
  store.add({}, "123", "01", "123001", "101", day);
  store.add({}, "123", "02", "123002", "101", day);
  store.add({}, "109", "02", "109001", "101", day);
  EXPECT_EQ(store.nextCode("123"), "123003");
  // The last in table order counts, not the highest.
  member("123050", "01");
  // This record comes after 123050, so the next code is 123011 and not 123051.
  member("123010", "02");
  EXPECT_EQ(store.nextCode("123"), "123011");
}

// The next serial is worked out from the records left. Without 123003 the last is 123002, which
// gives 003 again; removing 123001 leaves 123002 last, so nothing changes.
TEST_F(MemberStoreTest, DeletingTheLastFreesItsSerialAndAnEarlierOneFreesNothing) {
  for (const char* c : {"123001", "123002", "123003"})
    ASSERT_EQ(store.add({}, "123", "01", c, "101", day).kind, Kind::Done);
  ASSERT_EQ(store.remove("123003").kind, Kind::Done);
  EXPECT_EQ(store.nextCode("123"), "123003");
  ASSERT_EQ(store.remove("123001").kind, Kind::Done);
  EXPECT_EQ(store.nextCode("123"), "123003");
  EXPECT_EQ(codes(), (std::vector<std::string>{"123002"}));
}

// A serial has three digits and 999 has no successor. nextCode then gives no value, and add
// answers Full without writing a record.
TEST_F(MemberStoreTest, PastSerial999NobodyMoreIsRegistered) {
  member("245999", "02");
  EXPECT_FALSE(store.nextCode("245"));
  const auto out = store.add({}, "245", "02", "245999", "101", day);
  EXPECT_EQ(out.kind, Kind::Full);
  EXPECT_EQ(members().size(), 1u);
}

TEST_F(MemberStoreTest, TheEmptyFormIsStoredAsBlanksBesideWhatTheSaveSets) {
  MemberDraft empty;
  empty.jobdate = "2026.12.27";
  ASSERT_EQ(store.add(empty, "133", "01", "133001", "104", day).kind, Kind::Done);
  const auto r = members().at(0);
  EXPECT_EQ(r.text("CODE"), "133001");
  EXPECT_EQ(r.text("LEVEL"), "01");
  EXPECT_EQ(r.text("LEADER"), "3");
  // An empty ID has no odd 17th character and no date digits, hence F and the two bare dots.
  EXPECT_EQ(r.text("SEX"), "F");
  EXPECT_EQ(r.text("BIRTHDATE"), "..");
  EXPECT_EQ(r.text("JOBDATE"), "2026.12.27");
  EXPECT_EQ(r.number("WORKAGE"), 0);
  // The text shows that a 0 was written and the field not left blank.
  EXPECT_EQ(r.text("WORKAGE"), "0");
  EXPECT_EQ(r.text("USERID"), "104");
  EXPECT_EQ(r.text("DEALDATE"), "20261227");
  for (const char* f : {"NAME", "ID", "POLITIC", "EDUC", "DSPEC", "DSPEC1", "DSPECA", "PROFF",
                        "ACADEMIC", "SCORE"})
    EXPECT_EQ(r.text(f), "") << f;
}

TEST_F(MemberStoreTest, AMemberIsStoredWithWhatItsIdGivesAndItsLongTexts) {
  MemberDraft d;
  d.name = "林清远";
  // Characters 7 to 14 give 1968.05.14, and the 17th is 3, which is odd, so SEX becomes T.
  d.id = "390112196805141235";
  d.leader = "1";
  d.workage = "23";
  d.dspec = "716";
  d.dspec1 = "1物理";
  d.academic = "1998年加入中国物理学会\n2005年起任理事";
  // Longer than the 254 characters a dBASE character field holds, so a cut would show.
  d.score = std::string(600, 'x');
  ASSERT_EQ(store.add(d, "123", "01", "123001", "101", day).kind, Kind::Done);
  const auto t = table::Table::open(expert1());  // memo texts are read from the open table
  // Records are numbered from 1 here, unlike the vector that members returns.
  const auto r = t.read(1);
  EXPECT_EQ(r.text("SEX"), "T");
  EXPECT_EQ(r.text("BIRTHDATE"), "1968.05.14");
  EXPECT_EQ(r.text("LEADER"), "1");
  EXPECT_EQ(r.number("WORKAGE"), 23);
  EXPECT_EQ(r.text("DSPEC1"), "1物理");
  EXPECT_EQ(r.text("ACADEMIC"), d.academic);
  EXPECT_EQ(r.text("SCORE"), d.score);
  const auto back = store.find("123001");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->academic, d.academic);
  EXPECT_EQ(back->workage, "23");
}

// The record is found by the code passed to rewrite. The 999999 set in the draft is ignored, and
// LEVEL stays 02 although no panel is passed.
TEST_F(MemberStoreTest, ARewriteKeepsTheCodeAndThePanelAndNamesTheOperator) {
  member("123001", "02", {{"NAME", "旧名"}, {"USERID", "999"}});
  MemberDraft d = *store.find("123001");
  EXPECT_EQ(d.leader, "3") << "a blank post is a member";
  d.name = "新名";
  d.code = "999999";
  ASSERT_EQ(store.rewrite("123001", d, "104", day).kind, Kind::Done);
  const auto r = members().at(0);
  EXPECT_EQ(r.text("CODE"), "123001");
  EXPECT_EQ(r.text("LEVEL"), "02");
  EXPECT_EQ(r.text("NAME"), "新名");
  // The blank post was read as 3, and the rewrite stores that value.
  EXPECT_EQ(r.text("LEADER"), "3");
  EXPECT_EQ(r.text("USERID"), "104");
  EXPECT_EQ(r.text("DEALDATE"), "20261227");
}

TEST_F(MemberStoreTest, AMemberGoneMeanwhileIsReportedAndNothingIsWritten) {
  member("123001", "01");
  member("123002", "01", {{"NAME", "留下"}});
  ASSERT_EQ(store.remove("123001").kind, Kind::Done);
  // The draft is empty, so a rewrite landing on the remaining record would wipe its name, which is
  // checked at the end.
  EXPECT_EQ(store.rewrite("123001", MemberDraft{}, "101", day).kind, Kind::Gone);
  EXPECT_EQ(store.remove("123001").kind, Kind::Gone);
  ASSERT_EQ(members().size(), 1u);
  EXPECT_EQ(members()[0].text("NAME"), "留下");
}

TEST_F(MemberStoreTest, ADeletionThatCannotHaveTheTableChangesNothing) {
  member("123001", "01");
  // This open table is what makes the deletion fail, so it has to stay in scope until remove has
  // returned.
  const auto held = table::Table::open(expert1());
  const auto out = store.remove("123001");
  EXPECT_EQ(out.kind, Kind::Busy);
  EXPECT_EQ(out.message, MemberStore::kHeld);
  EXPECT_EQ(held.count(), 1u);
}

// Both committee and panel must match: 123002 fails on the panel and 109001 on the committee. A
// row is the code, four blanks and the name.
TEST_F(MemberStoreTest, TheListHoldsOnePanelInTableOrder) {
  member("123001", "01", {{"NAME", "甲"}});
  member("123002", "02", {{"NAME", "乙"}});
  member("109001", "01", {{"NAME", "丙"}});
  member("123003", "01", {{"NAME", "丁"}});
  const auto rows = store.members("123", "01");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].row(), "123001    甲");
  EXPECT_EQ(rows[1].row(), "123003    丁");
  EXPECT_TRUE(store.members("245", "02").empty());
}

// Two forms showed the same code; whoever saves second gets the next one.
TEST_F(MemberStoreTest, TwoSavesOfOneShownCodeGetDistinctCodes) {
  // The table is empty, so this is 123001. The first save takes it, and the second finds it used
  // and moves on to 123002, although it saves to the other panel.
  const std::string shown = *store.nextCode("123");
  const auto first = store.add({}, "123", "01", shown, "101", day);
  const auto second = store.add({}, "123", "02", shown, "102", day);
  EXPECT_EQ(first.kind, Kind::Done);
  EXPECT_EQ(second.kind, Kind::Renumbered);
  EXPECT_EQ(second.code, "123002");
  // The operator saw another code in the form, so the message has to name the new one.
  EXPECT_NE(second.message.find("123002"), std::string::npos);
  EXPECT_EQ(codes(), (std::vector<std::string>{"123001", "123002"}));
}

TEST_F(MemberStoreTest, SavesRacingFromThreadsNeverShareACode) {
  constexpr int kSaves = 12;
  std::vector<std::thread> threads;
  for (int i = 0; i < kSaves; ++i)
    threads.emplace_back([this] {
      // Each thread has its own store, so the saves meet only at the table and no shared object
      // can keep them in order.
      MemberStore own(inst.places(), state.folders);
      own.add({}, "123", "01", "123001", "101", day);
    });
  // All saves must be finished before the codes are read, and the threads use the fixture through
  // this.
  for (auto& t : threads) t.join();
  const auto all = codes();
  // A lost save would make this count fall short of 12, while a shared code shows in the smaller
  // set below.
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kSaves));
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
}

}  // namespace
}  // namespace lanshan::evaluation
