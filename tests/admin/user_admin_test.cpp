/*
 * Checks the user administration rules directly on table files, without dialogs. An operation
 * answers with an AdminOutcome, whose note or notice tells the operator what happened, and the
 * tests then reopen the tables to see what was really written. A user's record in PASS2.DBF and
 * the receipt list TEMP/<code>.DBF belong together: right 1 means that the list exists, so refused
 * operations must leave both as they were. Record numbers shift when the table is packed, which is
 * why changes and deletions pass the expected code along with the number. The administrator's code
 * 000 is kept apart, in PASS1.DBF.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "admin/password_hash.h"
#include "admin/password_store.h"
#include "admin/rights_word.h"
#include "admin/user_admin.h"
#include "data/installation_lock.h"
#include "data/login_state.h"
#include "support/forked.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::admin {
namespace {

namespace fs = std::filesystem;
using table::Access;
using table::Table;

// Rights are bits that combine with |: right n is 2 to the power n-1, so right 6 is 32.
constexpr int kRight1 = 1;
constexpr int kRight2 = 2;
constexpr int kRight6 = 32;

// An installation made by the kit, with the users a test adds.
class UserAdminTest : public ::testing::Test {
 protected:
  UserAdminTest() : admin_(UserAdmin::filesFor(inst_.places(), folders_)) {
    // The cheapest hash keeps the suite quick, since almost each test here stores at least one
    // password.
    setHashCost(minimumHashCost());
  }

  fs::path pass2() const { return inst_.path(".\\CODE\\PASS2.DBF"); }
  fs::path pass1() const { return inst_.path(".\\CODE\\PASS1.DBF"); }
  fs::path list(const std::string& code) const { return inst_.root() / "TEMP" / (code + ".DBF"); }

  // Returns the record number, which later calls need together with the code. A refused add is
  // reported with its note, but the lookup after it still expects the user to be there.
  std::uint32_t add(const std::string& code, const std::string& name, const std::string& password,
                    int rights) {
    const AdminOutcome o = admin_.addUser({code, name, password, password, rights});
    EXPECT_TRUE(o.done) << code << ": " << o.note;
    return *findUser(Table::open(pass2()), code);
  }
  // A missing code fails the test and then reads record 1 rather than dereferencing nothing.
  table::Record user(const std::string& code) const {
    const auto t = Table::open(pass2());
    const auto found = findUser(t, code);
    EXPECT_TRUE(found) << code;
    return t.read(found.value_or(1));
  }
  std::uint32_t users() const { return Table::open(pass2()).count(); }
  // A snapshot of names for comparison before and after an operation. It notices lists and
  // leftover files that appear or vanish, but not changed contents.
  std::set<std::string> tempFiles() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(inst_.root() / "TEMP"))
      names.insert(e.path().filename().string());
    return names;
  }
  // A rights word edited by hand: one byte changed.
  void damageRights(const std::string& code) {
    auto t = Table::open(pass2());
    auto rec = t.read(*findUser(t, code));
    std::string right(rec.raw("RIGHT"));
    // Adding one, with 255 wrapping to 0, is certain to change the fourth byte, and the word keeps
    // its length.
    right[3] = static_cast<char>(right[3] + 1);
    rec.setRaw("RIGHT", right);
    t.write(rec);
  }
  // Stands for a receipt not yet printed. The list must exist already, so the user needs right 1.
  void addListRow(const std::string& code, const std::string& name) {
    auto t = Table::open(list(code));
    auto rec = t.blank();
    rec.setText("NAME", name);
    t.append(rec);
  }

  // Members are constructed in the order of declaration, and admin_ is built from the two before
  // it, so it has to stay last.
  testing::Installation inst_;
  data::FolderSettings folders_;
  UserAdmin admin_;
};

// One input for addUser with its expected refusal. In the rows below exactly one of note and box
// is filled in.
struct SaveCase {
  const char* name;
  NewUser user;
  const char* note;    // expected note, or "" when a box is expected
  const char* box;     // expected box text, or ""
  // GoogleTest finds this function by its name and prints the case's name on a failure instead of
  // the bytes of the struct.
  friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class AddUserChecks : public UserAdminTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(AddUserChecks, FirstFailingTestEndsTheSaveAndWritesNothing) {
  // User 7 gives the duplicate cases something to collide with, and is the one user that may
  // remain afterwards. Without right 1 it adds no list to the snapshot.
  add("7", "王五", "777", 0);
  const auto before = tempFiles();
  const SaveCase& c = GetParam();
  const AdminOutcome o = admin_.addUser(c.user);
  EXPECT_FALSE(o.done);
  EXPECT_EQ(o.note, c.note);
  // Looks at the first character: an empty string means that the refusal comes as a note and no
  // box may appear.
  if (*c.box) {
    ASSERT_TRUE(o.notice);
    EXPECT_EQ(o.notice->text, c.box);
    EXPECT_EQ(o.notice->title, "系统提示");
    EXPECT_FALSE(o.notice->stopIcon) << "an OK box without an icon";
  } else {
    EXPECT_FALSE(o.notice);
  }
  EXPECT_EQ(users(), 1u);
  EXPECT_EQ(tempFiles(), before);
}

// Rows that break several rules fix the order of the checks: missing fields, administrator code,
// duplicate, differing passwords, password shape. For example "000" with an empty name and
// passwords 1 and 2 breaks three rules and is reported as incomplete. The name 张三李四王 takes 5 x 2 =
// 10 bytes, over the limit of 8. The lambda turns the row names into test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    InOrder, AddUserChecks,
    ::testing::Values(
        SaveCase{"EmptyCode", {"", "张三", "12", "12", kRight1}, "用户信息不完整！", ""},
        SaveCase{"BlankName", {"8", "  ", "12", "12", 0}, "用户信息不完整！", ""},
        SaveCase{"EmptyPassword", {"8", "张三", "", "12", 0}, "用户信息不完整！", ""},
        SaveCase{"EmptyConfirmation", {"8", "张三", "12", " ", 0}, "用户信息不完整！", ""},
        SaveCase{"IncompleteBeforeAdministratorCode", {"000", "", "1", "2", 0}, "用户信息不完整！", ""},
        SaveCase{"AdministratorCode", {"000", "张三", "12", "12", kRight1}, "", kAdministratorCodeRefusal},
        SaveCase{"AdministratorCodeTrimmed", {" 000", "张三", "1", "2", 0}, "", kAdministratorCodeRefusal},
        SaveCase{"AdministratorCodeBeforeDuplicate", {"000", "王五", "1", "2", 0}, "", kAdministratorCodeRefusal},
        SaveCase{"DuplicateWhateverTheName", {"7", "李四", "12", "12", kRight1}, "该作业号已存在！", ""},
        SaveCase{"DuplicateBeforeMismatch", {" 7 ", "王五", "1", "2", 0}, "该作业号已存在！", ""},
        SaveCase{"DuplicateWhateverTheNameWidth", {"7", "张三李四王", "1", "1", 0}, "该作业号已存在！", ""},
        SaveCase{"DuplicateBeforePasswordShape", {"7", "张三", "1 2", "1 2", 0}, "该作业号已存在！", ""},
        SaveCase{"MismatchBeforePasswordShape", {"8", "张三", "1 2", "12", 0}, "口令不一致！", ""},
        SaveCase{"PasswordNotDigits", {"8", "张三", "1 2", "1 2", 0}, "口令应为1至6位数字！", ""},
        SaveCase{"PasswordsDiffer", {"8", "张三", "123", "124", kRight1}, "口令不一致！", ""},
        SaveCase{"PasswordPrefixDiffers", {"8", "张三", "123", "12", 0}, "口令不一致！", ""},
        SaveCase{"CodeNotDigits", {"8a", "张三", "1", "1", 0}, "作业号应为1至3位数字！", ""},
        SaveCase{"NameTooWide", {"8", "张三李四王", "1", "1", 0}, "用户名不能超过8个字节（4个汉字）！", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each field arrives with stray blanks. They must be gone before the password is hashed, or the
// plain "4321" would not match later.
TEST_F(UserAdminTest, NewUserIsStoredTrimmedWithAHashedWordAndBoundRights) {
  const AdminOutcome o = admin_.addUser({" 12 ", " 张三 ", " 4321", "4321 ", kRight2 | kRight6});
  ASSERT_TRUE(o.done);
  EXPECT_EQ(o.note, "增加用户成功！");
  const auto rec = user("12");
  // The raw field is three bytes wide, so the trimmed code is padded on the right again.
  EXPECT_EQ(std::string(rec.raw("CODE")), "12 ");
  EXPECT_EQ(rec.text("NAME"), "张三");
  EXPECT_TRUE(isHashedWord(storedWord(rec)));
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(rec), "4321"));
  // The beginning of the right password must not be enough.
  EXPECT_FALSE(passwordMatches(WordOwner::User, storedWord(rec), "432"));
  EXPECT_EQ(recordRights(rec), kRight2 | kRight6);
  EXPECT_FALSE(fs::exists(list("12"))) << "no right 1, no receipt list";
}

// Codes are compared neither as numbers ("001", "01") nor by their beginning ("10", "100"). Only
// the blanks around them are ignored, so "1  " is a duplicate. One user plus the four others makes
// 5.
TEST_F(UserAdminTest, CodesAreDifferentUsersUnlessEqualAfterTrimming) {
  add("1", "甲", "1", 0);
  for (const char* other : {"001", "01", "10", "100"}) {
    EXPECT_TRUE(admin_.addUser({other, "乙", "2", "2", 0}).done) << other;
  }
  EXPECT_EQ(admin_.addUser({"1  ", "丙", "3", "3", 0}).note, "该作业号已存在！");
  EXPECT_EQ(users(), 5u);
}

// Testing for a duplicate and storing the user have to be one step under the lock; otherwise two
// administrators could both find the code free.
TEST_F(UserAdminTest, SeveralAdministratorsAddingOneCodeAtOnceStoreOneUser) {
  add("1", "甲", "1", 0);
  constexpr int kAdministrators = 5;
  const std::vector<int> done = testing::runTogether(kAdministrators, [&](int i) {
    const AdminOutcome o = admin_.addUser({"7", "七号" + std::to_string(i), "77", "77", kRight2});
    // 0 means added, 1 refused as a duplicate and 2 anything else. One 0 and four 1s are expected,
    // so an add that gave up on the lock would fail the test.
    return o.done ? 0 : o.note == "该作业号已存在！" ? 1 : 2;
  });
  EXPECT_EQ(std::count(done.begin(), done.end(), 0), 1);
  EXPECT_EQ(std::count(done.begin(), done.end(), 1), kAdministrators - 1);
  const auto t = Table::open(pass2());
  // Counts by code, since the competing adds use different names, 七号0 to 七号4.
  EXPECT_EQ(t.count([](const table::Record& r) { return r.text("CODE") == "7"; }), 1u);
}

TEST_F(UserAdminTest, AnAddThatCannotHaveTheLockSaysWhatIsBusyAndAddsNobody) {
  // Short, so that the test does not sit through the usual wait for a lock that will not be
  // released.
  admin_.setLockTimeout(std::chrono::milliseconds(30));
  // Needs a name to live until the end of the test; a temporary would release the lock at once.
  // The text given here returns inside the busy message as the work of the other operator.
  const data::InstallationLock held(data::InstallationLock::fileFor(inst_.places(), folders_),
                                    "修改初评会");
  const AdminOutcome o = admin_.addUser({"7", "七号", "77", "77", kRight1});
  EXPECT_FALSE(o.done);
  ASSERT_TRUE(o.notice.has_value());
  EXPECT_EQ(o.notice->text,
            "系统正忙（其他操作员正在修改初评会），本次增加用户未能进行，请稍后再试！\n用户信息未作修改。");
  EXPECT_EQ(o.notice->title, "系统提示");
  EXPECT_EQ(users(), 0u);
  EXPECT_FALSE(fs::exists(list("7")));
}

// The new list must have the fields of 000.DBF in the same order and no rows.
TEST_F(UserAdminTest, RightOneMakesTheReceiptListFromTheTemplate) {
  add("5", "张三", "55", kRight1 | kRight2);
  ASSERT_TRUE(fs::exists(list("5"))) << "named by the one-digit code";
  const auto made = Table::open(list("5"));
  const auto templ = Table::open(inst_.root() / "TEMP" / "000.DBF");
  EXPECT_EQ(made.count(), 0u);
  // Has to stop the test on a difference, because the loop indexes both field lists with one
  // counter.
  ASSERT_EQ(made.fields().size(), templ.fields().size());
  for (std::size_t i = 0; i < made.fields().size(); ++i) {
    EXPECT_EQ(made.fields()[i].name, templ.fields()[i].name);
    EXPECT_EQ(made.fields()[i].length, templ.fields()[i].length);
  }
}

// LEVEL is checked against the NAME field of LEVEL.DBF instead of a fixed number, so that a level
// name fits into the list unshortened.
TEST_F(UserAdminTest, TemplateHoldsTheReceiptListFieldsWithLevelAsWideAsItsName) {
  const auto templ = Table::open(inst_.root() / "TEMP" / "000.DBF");
  const std::vector<std::pair<std::string, int>> expected = {
      {"CODE", 10}, {"NAME", 8}, {"COMPANY", 40}, {"SPECGRPTMP", 3}, {"SPECGRP", 24},
      {"DSPEC", 50}, {"ID", 18}, {"LEVELTMP", 2}};
  for (const auto& [name, width] : expected) {
    const int i = templ.fieldIndex(name);
    // Must precede the cast below: a negative index turned into size_t would point far outside the
    // fields.
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(templ.fields()[static_cast<std::size_t>(i)].length, width) << name;
  }
  const auto level = Table::open(inst_.path(".\\CODE\\LEVEL.DBF"));
  EXPECT_EQ(templ.fields()[static_cast<std::size_t>(templ.fieldIndex("LEVEL"))].length,
            level.fields()[static_cast<std::size_t>(level.fieldIndex("NAME"))].length);
}

// The list is made only when it is missing. Copying the template again would lose the receipt
// waiting in it.
TEST_F(UserAdminTest, RightOneGivenAgainKeepsTheExistingListAndItsRows) {
  const auto recno = add("3", "李四", "3", kRight1);
  addListRow("3", "未打印");
  ASSERT_TRUE(admin_.setPasswordAndRights(recno, "3", "33", "33", kRight1 | kRight2).done);
  EXPECT_EQ(Table::open(list("3")).count(), 1u);
  EXPECT_EQ(recordRights(user("3")), kRight1 | kRight2);
}

// Rows not yet printed do not protect the list; it goes along with the right.
TEST_F(UserAdminTest, RightOneTakenErasesTheListUnprintedRowsIncluded) {
  const auto recno = add("3", "李四", "3", kRight1);
  addListRow("3", "未打印");
  const AdminOutcome o = admin_.setPasswordAndRights(recno, "3", "9", "9", kRight2);
  ASSERT_TRUE(o.done);
  EXPECT_EQ(o.note, "用户口令和权限修改成功！");
  EXPECT_FALSE(fs::exists(list("3")));
  EXPECT_EQ(recordRights(user("3")), kRight2);
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(user("3")), "9"));
  // No file may be left in TEMP under a name containing ".erasing", which would be the remains of
  // an unfinished removal.
  for (const auto& e : fs::directory_iterator(inst_.root() / "TEMP"))
    EXPECT_EQ(e.path().filename().string().find(".erasing"), std::string::npos) << e.path();
}

TEST_F(UserAdminTest, RightOneGivenLaterMakesTheList) {
  const auto recno = add("42", "王五", "4", 0);
  ASSERT_TRUE(admin_.setPasswordAndRights(recno, "42", "5", "5", kRight1).done);
  EXPECT_TRUE(fs::exists(list("42")));
}

// Blank, one-sided and differing passwords are refused before anything is touched.
TEST_F(UserAdminTest, NewPasswordChecksWriteNothing) {
  const auto recno = add("2", "赵六", "22", kRight1);
  const std::string before = storedWord(user("2"));
  const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
      {"", "5", "口令不完整！"}, {"5", " ", "口令不完整！"}, {"5", "6", "口令不一致！"}};
  for (const auto& [a, b, note] : cases) {
    // Passes rights 0 on purpose: had a call gone through, right 1 would have been taken and the
    // list erased, which the last check would notice.
    const AdminOutcome o = admin_.setPasswordAndRights(recno, "2", a, b, 0);
    EXPECT_FALSE(o.done);
    EXPECT_EQ(o.note, note);
  }
  EXPECT_EQ(storedWord(user("2")), before);
  EXPECT_TRUE(fs::exists(list("2")));
}

// Damage shows as missing rights while the code stays readable. Saving new rights does not need
// the old ones, so it repairs the word.
TEST_F(UserAdminTest, DamagedRightsWordIsSeenAndReplacedByTheNewRights) {
  const auto recno = add("6", "钱七", "66", kRight1 | kRight2);
  damageRights("6");
  const auto stored = admin_.rightsOf(recno);
  EXPECT_EQ(stored.code, "6");
  EXPECT_FALSE(stored.rights);
  ASSERT_TRUE(admin_.setPasswordAndRights(recno, "6", "1", "1", kRight6).done);
  EXPECT_EQ(admin_.rightsOf(recno).rights, kRight6);
}

// A record number goes stale when another copy packs the table, so the code stored in the record
// is compared before writing.
TEST_F(UserAdminTest, ARecordRenumberedMeanwhileIsNotChanged) {
  add("1", "甲", "1", 0);
  const auto second = add("2", "乙", "2", 0);
  const std::string before = storedWord(user("2"));
  // Another copy deleted "1" and packed: "2" is now record 1, record 2 is gone.
  ASSERT_TRUE(admin_.deleteUser(1, "1").done);
  // Record 2 no longer exists. The refusal has to come as a notice, and the user who moved to
  // record 1 keeps the old password.
  const AdminOutcome o = admin_.setPasswordAndRights(second, "2", "9", "9", 0);
  EXPECT_FALSE(o.done);
  ASSERT_TRUE(o.notice);
  EXPECT_EQ(storedWord(user("2")), before);
  // Here the record exists but belongs to user 2, so the code "1" does not match and nothing is
  // written.
  EXPECT_FALSE(admin_.setPasswordAndRights(1, "1", "9", "9", 0).done) << "record 1 is now user 2";
  EXPECT_EQ(storedWord(user("2")), before);
}

// The unprinted row does not hold the deletion up, and the list of the other user is left alone.
TEST_F(UserAdminTest, DeletionPacksTheTableAndErasesTheList) {
  add("1", "甲", "1", kRight1);
  const auto recno = add("2", "乙", "2", kRight1);
  addListRow("2", "未打印");
  const AdminOutcome o = admin_.deleteUser(recno, "2");
  ASSERT_TRUE(o.done);
  EXPECT_EQ(o.note, "删除成功！");
  // Deleting in a DBF table only marks a record; packing removes it. One record left out of two
  // shows that the table was packed.
  EXPECT_EQ(Table::open(pass2()).recordCount(), 1u) << "packed";
  EXPECT_FALSE(findUser(Table::open(pass2()), "2"));
  EXPECT_FALSE(fs::exists(list("2")));
  EXPECT_TRUE(fs::exists(list("1")));
}

TEST_F(UserAdminTest, DeletionWhileTheTableIsOpenElsewhereDeletesNothing) {
  const auto recno = add("2", "乙", "2", kRight1);
  {
    // The block keeps the table open during the deletion and closes it before the checks that
    // follow. The refusal must name the busy table.
    const auto elsewhere = Table::open(pass2(), Access::Shared);
    const AdminOutcome o = admin_.deleteUser(recno, "2");
    EXPECT_FALSE(o.done);
    ASSERT_TRUE(o.notice);
    EXPECT_EQ(o.notice->title, "系统提示");
    EXPECT_NE(o.notice->text.find("PASS2.DBF"), std::string::npos) << o.notice->text;
    EXPECT_NE(o.notice->text.find("不能删除用户"), std::string::npos) << o.notice->text;
  }
  EXPECT_TRUE(findUser(Table::open(pass2()), "2"));
  EXPECT_TRUE(fs::exists(list("2")));
}

// Both calls would have to erase the list, one by deleting the user and the other by taking right
// 1. If the list cannot go, the user's record must stay as it was too, or the two would disagree.
TEST_F(UserAdminTest, AReceiptListInUseIsNotErasedAndTheUserStays) {
  const auto recno = add("2", "乙", "2", kRight1);
  const std::string before = storedWord(user("2"));
  const auto open = Table::open(list("2"), Access::Shared);
  EXPECT_FALSE(admin_.deleteUser(recno, "2").done);
  EXPECT_FALSE(admin_.setPasswordAndRights(recno, "2", "8", "8", 0).done);
  EXPECT_TRUE(findUser(Table::open(pass2()), "2"));
  EXPECT_EQ(storedWord(user("2")), before);
  EXPECT_TRUE(fs::exists(list("2")));
}

// Erasing must not depend on the list being readable as a table, or a spoiled file would make its
// user impossible to delete.
TEST_F(UserAdminTest, AnUnreadableReceiptListStillGoesWithTheUser) {
  const auto recno = add("2", "乙", "2", kRight1);
  { std::ofstream(list("2"), std::ios::trunc) << "not a table"; }
  ASSERT_TRUE(admin_.deleteUser(recno, "2").done);
  EXPECT_FALSE(fs::exists(list("2")));
}

// "20" merely begins like the stored "2" and is refused, as is a record number past the end of the
// table.
TEST_F(UserAdminTest, DeletionOfAChangedRowIsRefused) {
  const auto recno = add("2", "乙", "2", 0);
  EXPECT_FALSE(admin_.deleteUser(recno, "20").done);
  EXPECT_FALSE(admin_.deleteUser(recno + 1, "2").done);
  EXPECT_EQ(users(), 1u);
}

// Right 1 is needed here, because only then is the template used. When the list cannot be made,
// the user must not remain in the table without it.
TEST_F(UserAdminTest, MissingTemplateLeavesNoUserHalfMade) {
  fs::remove(inst_.root() / "TEMP" / "000.DBF");
  const AdminOutcome o = admin_.addUser({"4", "孙八", "4", "4", kRight1});
  EXPECT_FALSE(o.done);
  ASSERT_TRUE(o.notice);
  EXPECT_EQ(o.notice->title, "系统提示");
  EXPECT_NE(o.notice->text.find("000.DBF"), std::string::npos) << o.notice->text;
  EXPECT_EQ(users(), 0u);
  EXPECT_FALSE(fs::exists(list("4")));
}

// The missing table shows in three ways: addUser returns a notice naming the file, userRows throws
// TableError and checkOwnPassword comes back not done.
TEST_F(UserAdminTest, UnreadableUserTableIsReported) {
  fs::remove(pass2());
  const AdminOutcome o = admin_.addUser({"4", "孙八", "4", "4", 0});
  EXPECT_FALSE(o.done);
  ASSERT_TRUE(o.notice);
  EXPECT_EQ(o.notice->title, "系统提示");
  EXPECT_NE(o.notice->text.find("PASS2.DBF"), std::string::npos) << o.notice->text;
  EXPECT_THROW(admin_.userRows(), table::TableError);
  EXPECT_FALSE(admin_.checkOwnPassword("4", "4").done);
}

// User 1 is stored second but listed first, so a position in the list is not a record number;
// recno leads back to the record.
TEST_F(UserAdminTest, UserRowsFollowTheCodeOrderWithCodeAndNameAsStored) {
  add("20", "乙", "2", 0);
  add("1", "张三丰", "1", 0);
  const auto rows = admin_.userRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].code, "1");
  // The code fills 3 places, eight spaces follow and the name fills 8 bytes: 张三丰 takes 6 and gets
  // two blanks, 乙 takes 2 and gets six.
  EXPECT_EQ(rows[0].text, "1  " + std::string(8, ' ') + "张三丰  ");
  EXPECT_EQ(rows[1].text, "20 " + std::string(8, ' ') + "乙      ");
  EXPECT_EQ(Table::open(pass2()).read(rows[0].recno).text("NAME"), "张三丰");
}

// "1" does not find "001". An unknown user is told in a message window, while a wrong or blank
// password gives just a note.
TEST_F(UserAdminTest, OwnPasswordOfAUserIsLookedUpExactly) {
  add("001", "甲", "11", 0);
  const AdminOutcome missing = admin_.checkOwnPassword("1", "11");
  EXPECT_FALSE(missing.done);
  ASSERT_TRUE(missing.notice);
  EXPECT_EQ(missing.notice->kind, AdminNotice::Kind::Window);
  EXPECT_EQ(missing.notice->text, "　　系统中没有该用户，无法进入系统！");
  EXPECT_EQ(missing.notice->title, "系统提示信息");
  EXPECT_TRUE(admin_.checkOwnPassword("001", "11").done);
  EXPECT_EQ(admin_.checkOwnPassword("001", "1").note, "口令错误");
  EXPECT_EQ(admin_.checkOwnPassword("001", "  ").note, "口令错误");

  const AdminOutcome change = admin_.changeOwnPassword("1", "5", "5");
  EXPECT_FALSE(change.done);
  // The stage ends although nothing was changed: typing the password again would not bring the
  // missing user back.
  EXPECT_TRUE(change.stageEnds);
  ASSERT_TRUE(change.notice);
  EXPECT_EQ(change.notice->text, "　　系统中没有该用户，口令修改失败！");
  EXPECT_EQ(change.notice->title, "系统提示");
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(user("001")), "11"));
}

// Differing and empty entries share one note. Only the password is replaced; the rights stay 1 +
// 32 = 33.
TEST_F(UserAdminTest, OwnPasswordChangeKeepsTheRightsNumber) {
  add("9", "甲", "11", kRight1 | kRight6);
  EXPECT_EQ(admin_.changeOwnPassword("9", "5", "6").note, "口令不正确");
  EXPECT_EQ(admin_.changeOwnPassword("9", "", "").note, "口令不正确");
  // The leading blank is trimmed before the two entries are compared, so they count as equal.
  const AdminOutcome o = admin_.changeOwnPassword("9", "654321", " 654321");
  ASSERT_TRUE(o.done);
  EXPECT_TRUE(o.stageEnds);
  EXPECT_EQ(o.note, "口令已修改");
  EXPECT_FALSE(o.notice);
  const auto rec = user("9");
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(rec), "654321"));
  EXPECT_EQ(recordRights(rec), kRight1 | kRight6);
}

// Success carries a notice here as well: the password is stored, but the old rights number cannot
// be recovered and becomes 0.
TEST_F(UserAdminTest, OwnPasswordChangeWithADamagedRightsWordLeavesNoRights) {
  add("9", "甲", "11", kRight1 | kRight2);
  damageRights("9");
  const AdminOutcome o = admin_.changeOwnPassword("9", "77", "77");
  ASSERT_TRUE(o.done);
  EXPECT_EQ(o.note, "口令已修改");
  ASSERT_TRUE(o.notice);
  EXPECT_EQ(o.notice->kind, AdminNotice::Kind::Window);
  EXPECT_EQ(o.notice->text, "　　用户权限被非法修改！");
  EXPECT_EQ(o.notice->title, "系统提示");
  const auto rec = user("9");
  EXPECT_TRUE(passwordMatches(WordOwner::User, storedWord(rec), "77"));
  EXPECT_EQ(recordRights(rec), 0) << "a sound rights word of no rights";
}

// Code 000 leads to the first record of PASS1.DBF. The count of 1 shows that the record was
// rewritten and not added a second time.
TEST_F(UserAdminTest, AdministratorChangesTheFirstRecordOfPass1) {
  setAdministratorPassword(pass1(), "123");
  EXPECT_EQ(admin_.checkOwnPassword("000", "12").note, "口令错误");
  ASSERT_TRUE(admin_.checkOwnPassword("000", "123").done);
  ASSERT_TRUE(admin_.changeOwnPassword("000", "999999", "999999").done);
  const auto t = Table::open(pass1());
  EXPECT_EQ(t.count(), 1u);
  EXPECT_TRUE(passwordMatches(WordOwner::Administrator, storedWord(t.read(*firstRecord(t))), "999999"));
  EXPECT_FALSE(findUser(Table::open(pass2()), "000")) << "PASS2.DBF untouched";
}

// With no administrator password stored there is no default to fall back on, and the answer is the
// same note as for a wrong one.
TEST_F(UserAdminTest, AdministratorWithAnEmptyPass1CannotPassStageOne) {
  EXPECT_FALSE(admin_.administratorWordPresent());
  EXPECT_EQ(admin_.checkOwnPassword("000", "123").note, "口令错误");
}

// The gate refuses while ZC_PASS.DBF holds no word. Afterwards neither the first nine digits nor
// an empty entry will do.
TEST_F(UserAdminTest, GatePasswordIsTheHashedWordOfZcPass) {
  const fs::path zc = inst_.path(".\\CODE\\ZC_PASS.DBF");
  EXPECT_EQ(admin_.checkGatePassword("1234567890").note, "口令错误") << "nothing built in";
  setGatePassword(zc, "1234567890");
  EXPECT_TRUE(admin_.checkGatePassword("1234567890").done);
  EXPECT_EQ(admin_.checkGatePassword("123456789").note, "口令错误");
  EXPECT_EQ(admin_.checkGatePassword("").note, "口令错误");
}

// A word in the gate's earlier encoding still opens the gate, with no need to store it again
// first.
TEST_F(UserAdminTest, GatePasswordInTheGatesOwnEarlierForm) {
  auto t = Table::open(inst_.path(".\\CODE\\ZC_PASS.DBF"));
  auto rec = t.blank();
  rec.setRaw("WORD", legacyEncode(WordOwner::Gate, "2468"));
  t.append(rec);
  EXPECT_TRUE(admin_.checkGatePassword("2468").done);
  // Replaces the word in record 1 by the same digits encoded for a user. The encoding depends on
  // the owner, so a user's word copied into this table must not open the gate.
  auto userForm = t.read(1);
  userForm.setRaw("WORD", legacyEncode(WordOwner::User, "2468"));
  t.write(userForm);
  EXPECT_FALSE(admin_.checkGatePassword("2468").done);
}

// The mode word may be longer than the known word, as in DEL_FILE2, but not shorter: "DEL" matches
// neither known beginning and ends at ZhbCombo.
TEST(GateTarget, ModeWordsCompareByTheirBeginning) {
  EXPECT_EQ(UserAdmin::gateTargetFor("DEL_FILE"), GateTarget::DelFile);
  EXPECT_EQ(UserAdmin::gateTargetFor("DEL_FILE2"), GateTarget::DelFile);
  EXPECT_EQ(UserAdmin::gateTargetFor("INT_FILE"), GateTarget::IntFile);
  EXPECT_EQ(UserAdmin::gateTargetFor("FILE_PRINT"), GateTarget::B2eno);
  EXPECT_EQ(UserAdmin::gateTargetFor("ZC_PRINT"), GateTarget::ZhbCombo);
  EXPECT_EQ(UserAdmin::gateTargetFor("DEL"), GateTarget::ZhbCombo);
}

// Position decides the value: boxes 2, 3 and 6 give 2 + 4 + 32 = 38, six ticked boxes give 63, and
// an empty set gives 0.
TEST(RightsOfBoxes, BoxNAddsTwoToThePowerNMinusOne) {
  EXPECT_EQ(UserAdmin::rightsOfBoxes({}), 0);
  EXPECT_EQ(UserAdmin::rightsOfBoxes({true, false, false, false, false, false}), 1);
  EXPECT_EQ(UserAdmin::rightsOfBoxes({false, true, true, false, false, true}), 2 + 4 + 32);
  EXPECT_EQ(UserAdmin::rightsOfBoxes({true, true, true, true, true, true}), 63);
}

}  // namespace
}  // namespace lanshan::admin
