// User tables of an older installation, whose WORD and RIGHT hold one
// character per password digit: no stored word is ever cut to fit them.
#include <gtest/gtest.h>

#include <cctype>

#include "admin/login_fixture.h"
#include "admin/user_admin.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace {

using table::Access;
using table::FieldType;
using table::Table;
using testing::LoginFolder;

// Replaces both password tables with ones whose WORD and RIGHT are six characters wide, too narrow
// for a hashed word. PASS2 gets a deleted record ahead of the live user, so a widening that packed
// or reordered the records would be noticed.
class NarrowWord : public ::testing::Test {
 protected:
  NarrowWord() {
    // This relies on create replacing the wide table that LoginFolder has already made under the
    // same name.
    Table::create(f.file("PASS1.DBF"), {{"WORD", FieldType::Character, 6}});
    Table::create(f.file("PASS2.DBF"), {{"CODE", FieldType::Character, 3},
                                        {"NAME", FieldType::Character, 8},
                                        {"WORD", FieldType::Character, 6},
                                        {"RIGHT", FieldType::Character, 6}});
    std::filesystem::create_directories(f.root() / "TEMP");
    // A legacy word has one character per digit, so six digits fill the field exactly.
    f.setAdminWord(legacyEncode(WordOwner::Administrator, "314159"));
    gone = f.addLegacyUser("8", "已删除", "8888", 2);
    // The record is marked before the next one is added, yet it keeps number 1, and the live user
    // becomes record 2.
    Table::open(f.file("PASS2.DBF")).setDeleted(gone, true);
    three = f.addLegacyUser("3", "三号", "2468", 2 + 8);
  }

  // Each call builds a new UserAdmin, so nothing is carried in the object from one step to the
  // next. ZC_PASS.DBF is only a path here; no such table is created.
  UserAdmin admin() const {
    return UserAdmin({f.file("PASS1.DBF"), f.file("PASS2.DBF"), f.file("ZC_PASS.DBF"),
                      f.root() / "TEMP", f.file("LANSHAN.LCK")});
  }
  int width(const char* table, const char* field) const {
    const Table t = Table::open(f.file(table));
    return t.fields()[static_cast<std::size_t>(t.fieldIndex(field))].length;
  }
  bool logsIn(const char* code, const char* password) const {
    return checkCredentials(f.files(), code, password).accepted;
  }
  // The records other than the one a step changes are kept as they were.
  void expectOthersKept() const {
    const Table t = Table::open(f.file("PASS2.DBF"));
    // recordCount includes deleted records, so the fixture starts with two. The assertion stops
    // here if either is gone, before both are read by number, and leaves room for a user added by
    // the test.
    ASSERT_GE(t.recordCount(), 2u);
    EXPECT_TRUE(t.read(gone).deleted()) << "the deleted record keeps its place and its mark";
    EXPECT_EQ(text::trim(t.read(gone).raw("CODE")), "8");
    EXPECT_EQ(text::trim(t.read(three).raw("CODE")), "3");
  }

  LoginFolder f;
  std::uint32_t gone = 0;
  std::uint32_t three = 0;
};

TEST_F(NarrowWord, LegacyUserWordIsStoredAgainHashedInAWidenedTable) {
  const auto first = checkCredentials(f.files(), "3", "2468");
  ASSERT_TRUE(first.accepted);
  EXPECT_FALSE(first.notice.has_value()) << first.notice->text;
  EXPECT_EQ(width("PASS2.DBF", "WORD"), kWordWidth);
  // RIGHT is as long as the word it is made from, so widening WORD alone would not be enough.
  EXPECT_EQ(width("PASS2.DBF", "RIGHT"), kWordWidth);
  const auto rec = f.user(three);
  EXPECT_TRUE(isHashedWord(storedWord(rec)));
  EXPECT_EQ(recordRights(rec), 2 + 8);
  EXPECT_TRUE(logsIn("3", "2468")) << "the user is not locked out after one login";
  expectOthersKept();
}

TEST_F(NarrowWord, LegacyAdministratorWordIsStoredAgainHashedInAWidenedTable) {
  ASSERT_TRUE(logsIn("000", "314159"));
  EXPECT_EQ(width("PASS1.DBF", "WORD"), kWordWidth);
  EXPECT_TRUE(isHashedWord(storedWord(Table::open(f.file("PASS1.DBF")).read(1))));
  EXPECT_TRUE(logsIn("000", "314159"));
}

TEST_F(NarrowWord, ATableThatCannotBeWidenedKeepsTheEarlierWordAndTheOperatorIsTold) {
  const std::string before = storedWord(f.user(three));
  {
    // Holding the table open here keeps the login from widening it. The handle must outlive
    // checkCredentials and is released at the end of the block.
    const Table elsewhere = Table::open(f.file("PASS2.DBF"), Access::Shared);
    const auto r = checkCredentials(f.files(), "3", "2468");
    ASSERT_TRUE(r.accepted) << "the login itself goes on";
    ASSERT_TRUE(r.notice.has_value());
    EXPECT_EQ(r.notice->title, "系统信息");
    // rfind with position 0 tests only the beginning, as the reason may follow the fixed sentence.
    EXPECT_EQ(r.notice->text.rfind("口令未能改存为新的形式（原口令仍可使用）", 0), 0u)
        << r.notice->text;
  }
  // This comparison has to come before the next login, which finds the table free and does replace
  // the word.
  EXPECT_EQ(storedWord(f.user(three)), before) << "no cut hash";
  EXPECT_EQ(width("PASS2.DBF", "WORD"), 6);
  EXPECT_TRUE(logsIn("3", "2468"));
  EXPECT_TRUE(isHashedWord(storedWord(f.user(three)))) << "stored at the next login";
}

TEST_F(NarrowWord, AdduserWidensTheTableAndTheNewUserLogsIn) {
  const AdminOutcome out = admin().addUser({"4", "四号", "1357", "1357", 2});
  ASSERT_TRUE(out.done) << (out.notice ? out.notice->text : out.note);
  EXPECT_EQ(out.note, "增加用户成功！");
  EXPECT_TRUE(logsIn("4", "1357"));
  // This word is still in its legacy form, now followed by blanks in the wider field, and must
  // compare as before.
  EXPECT_TRUE(logsIn("3", "2468")) << "the earlier word of another user still works";
  expectOthersKept();
}

TEST_F(NarrowWord, AdduserOnATableThatCannotBeWidenedIsNoSuccess) {
  const Table elsewhere = Table::open(f.file("PASS2.DBF"), Access::Shared);
  const AdminOutcome out = admin().addUser({"4", "四号", "1357", "1357", 2});
  EXPECT_FALSE(out.done);
  EXPECT_NE(out.note, "增加用户成功！");
  ASSERT_TRUE(out.notice.has_value());
  EXPECT_NE(out.notice->text.find("口令字段太窄"), std::string::npos) << out.notice->text;
  // The two records are the deleted one and user 3; a failed addition must not leave a third.
  EXPECT_EQ(elsewhere.recordCount(), 2u) << "no user half made";
}

TEST_F(NarrowWord, PassrighStoresTheNewPasswordWhole) {
  // Five digits would fit the narrow field in legacy form but their hash does not, so this passes
  // only if the table is widened first. The rights change from 10 to 4 in the same step.
  const AdminOutcome out = admin().setPasswordAndRights(three, "3", "97531", "97531", 4);
  ASSERT_TRUE(out.done) << (out.notice ? out.notice->text : out.note);
  EXPECT_TRUE(logsIn("3", "97531"));
  EXPECT_EQ(recordRights(f.user(three)), 4);
  expectOthersKept();
}

TEST_F(NarrowWord, PassmodiOfAUserStoresTheNewPasswordWhole) {
  ASSERT_TRUE(admin().checkOwnPassword("3", "2468").done);
  const AdminOutcome out = admin().changeOwnPassword("3", "1122", "1122");
  ASSERT_TRUE(out.done) << (out.notice ? out.notice->text : out.note);
  EXPECT_TRUE(logsIn("3", "1122"));
  // The user changes only the password, yet RIGHT has to be remade for the new word; the old
  // rights, 10, must come out of it.
  EXPECT_EQ(recordRights(f.user(three)), 2 + 8);
}

TEST_F(NarrowWord, PassmodiOfTheAdministratorStoresTheNewPasswordWhole) {
  const AdminOutcome out = admin().changeOwnPassword("000", "654321", "654321");
  ASSERT_TRUE(out.done) << (out.notice ? out.notice->text : out.note);
  EXPECT_TRUE(logsIn("000", "654321"));
}

TEST(StoredWord, ARecordTooNarrowForTheWordIsRefusedNotCut) {
  LoginFolder f;
  Table::create(f.file("PASS2.DBF"), {{"CODE", FieldType::Character, 3},
                                      {"NAME", FieldType::Character, 8},
                                      {"WORD", FieldType::Character, 6},
                                      {"RIGHT", FieldType::Character, 6}});
  auto rec = Table::open(f.file("PASS2.DBF")).blank();
  // The record is never appended: the refusal happens in memory, and WORD staying blank shows that
  // nothing was written before the exception.
  EXPECT_THROW(storeUserPassword(rec, "123", 0), std::length_error);
  EXPECT_TRUE(rec.isBlank("WORD"));
}

// ---- the cost of a stored word -----------------------------------------------

struct CostCase {
  // Serves both as the printed form of the case and, once cleaned, as the test name, so it must be
  // unique.
  const char* what;
  std::string word;
  bool damaged;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.what; }

class StoredCost : public ::testing::TestWithParam<CostCase> {};

TEST_P(StoredCost, IsBoundedBeforeVerifying) {
  EXPECT_EQ(isDamagedWord(GetParam().word), GetParam().damaged) << GetParam().what;
}

// The part after the parameters is the same in the cases that use it, so only the version and the
// cost numbers decide their outcome.
const std::string kTail = "$c2FsdHNhbHRzYWx0c2FsdA$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g";

// Argon2 counts m in KiB: 65536 is 64 MiB, and 131072 with four passes is still accepted, while
// 4194304 is 4 GiB and is not. The eleven-digit 00000000002 has the harmless value 2 and is
// refused for its length alone. The last word does not have the hashed form, so it counts as a
// legacy word and not as a damaged one.
INSTANTIATE_TEST_SUITE_P(
    Words, StoredCost,
    ::testing::Values(
        CostCase{"interactive", "$argon2id$v=19$m=65536,t=2,p=1" + kTail, false},
        CostCase{"the least", "$argon2id$v=19$m=8,t=1,p=1" + kTail, false},
        CostCase{"twice the memory", "$argon2id$v=19$m=131072,t=4,p=1" + kTail, false},
        CostCase{"four gigabytes", "$argon2id$v=19$m=4194304,t=2,p=1" + kTail, true},
        CostCase{"2^32 passes", "$argon2id$v=19$m=65536,t=4294967295,p=1" + kTail, true},
        CostCase{"a number past ten digits", "$argon2id$v=19$m=65536,t=00000000002,p=1" + kTail, true},
        CostCase{"lanes", "$argon2id$v=19$m=65536,t=2,p=4" + kTail, true},
        CostCase{"another version", "$argon2id$v=16$m=65536,t=2,p=1" + kTail, true},
        CostCase{"parameters missing", "$argon2id$v=19$m=65536" + kTail, true},
        CostCase{"cut short", "$argon2id$v=19$m=65", true},
        CostCase{"an earlier word", "abcdef", false}),
    [](const auto& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "2^32 passes" becomes
      // "2_32_passes". The cast matters because isalnum is undefined for negative char values.
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(StoredCost, AHandEditedCostlyWordIsRefusedAtLoginAsDamaged) {
  LoginFolder f;
  // The word is well formed and RIGHT is made to fit it, so its cost is what gets it refused:
  // 1048576 KiB is 1 GiB. Unlike a wrong password, this refusal tells the operator why.
  const std::string word = "$argon2id$v=19$m=1048576,t=3,p=1" + kTail;
  f.addUserRaw("5", "五号", word, makeRightsWord(word, 0));
  const auto r = checkCredentials(f.files(), "5", "55");
  EXPECT_FALSE(r.accepted);
  ASSERT_TRUE(r.notice.has_value());
  EXPECT_EQ(r.notice->text, "该用户的口令记录已损坏，无法校验口令，请系统管理员重新设置！");
  EXPECT_EQ(r.notice->title, "系统信息");
}

}  // namespace
}  // namespace lanshan::admin
