/*
 * Runs login attempts, rights look-ups, own-unit look-ups and window titles against real tables in
 * a LoginFolder. Code 000 is answered from PASS1 and other codes from PASS2. The case table covers
 * single attempts; the tests after it look at what a login leaves in the tables, chiefly a legacy
 * word replaced by a hashed one with its rights carried over. Rights are read apart from the
 * login, so a user whose RIGHT was altered still gets in but holds no rights.
 */
#include <gtest/gtest.h>

#include "admin/login_fixture.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace {

using testing::LoginFolder;

// One login attempt against a folder prepared by `setup`.
struct LoginCase {
  const char* name;
  void (*setup)(LoginFolder&);
  const char* code;
  const char* password;
  bool accepted;
  // The code comes back trimmed: " 12" is accepted as "12".
  const char* usercode;  // when accepted
  // An empty string is itself a demand: Outcome then fails if the attempt gives a notice.
  const char* message;   // the box shown, "" for none
};

void adminAndUsers(LoginFolder& f) {
  setAdministratorPassword(f.file("PASS1.DBF"), "9999");
  // The codes are picked to collide under a loose comparison: 12 begins with 1 and stands before
  // it, and 001 equals 1 as a number. Their passwords differ, so matching the wrong record shows
  // up as a wrong outcome.
  f.addUser("12", "十二号", "1212", 3);
  f.addUser("001", "零零一", "0011", 1);
  f.addUser("1", "一号", "111111", 2);
  f.addUser("000", "冒充者", "5555", 63);  // never consulted
}
void usersOnly(LoginFolder& f) { f.addUser("5", "五号", "55", 0); }
void adminOnly(LoginFolder& f) { setAdministratorPassword(f.file("PASS1.DBF"), "9999"); }
void legacyAdmin(LoginFolder& f) {
  f.setAdminWord(legacyEncode(WordOwner::Administrator, "314159"));
}

// A refusal carries a message when there is nothing to compare with: PASS1 is empty, PASS2 is
// empty or the code is unknown. A wrong password or an empty field is refused silently. The prefix
// cases try 111 against 111111 and 12121 against 1212, so a comparison over the shorter length
// would let them in.
const LoginCase kCases[] = {
    {"AdministratorFromPass1", adminAndUsers, "000", "9999", true, "000", ""},
    {"AdministratorNotFromPass2", adminAndUsers, "000", "5555", false, "", ""},
    {"AdministratorWithEmptyPass1", usersOnly, "000", "9999", false, "",
     "系统的管理员口令被非法删除，无法进入系统！"},
    {"UserOneIsNotUserTwelve", adminAndUsers, "1", "1212", false, "", ""},
    {"UserOne", adminAndUsers, "1", "111111", true, "1", ""},
    {"UserOneIsNotZeroZeroOne", adminAndUsers, "1", "0011", false, "", ""},
    {"ZeroZeroOne", adminAndUsers, "001", "0011", true, "001", ""},
    {"CodeWithBlanks", adminAndUsers, " 12", "1212 ", true, "12", ""},
    {"UnknownUser", adminAndUsers, "01", "0011", false, "", "系统中没有该用户，您无法进入系统！"},
    {"NoUsers", adminOnly, "5", "55", false, "", "系统中不存在任何用户，您无法进入系统！"},
    {"BeginningOfPassword", adminAndUsers, "1", "111", false, "", ""},
    {"LongerThanPassword", adminAndUsers, "12", "12121", false, "", ""},
    {"LongerAdministratorPassword", adminAndUsers, "000", "99990", false, "", ""},
    {"EmptyCode", adminAndUsers, "", "9999", false, "", ""},
    {"EmptyPassword", adminAndUsers, "000", "  ", false, "", ""},
    {"LegacyAdministrator", legacyAdmin, "000", "314159", true, "000", ""},
    {"LegacyAdministratorPrefix", legacyAdmin, "000", "3141", false, "", ""},
};

class LoginCheck : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginCheck, Outcome) {
  const auto& c = GetParam();
  LoginFolder f;
  c.setup(f);
  const auto r = checkCredentials(f.files(), c.code, c.password);
  EXPECT_EQ(r.accepted, c.accepted);
  if (c.accepted) {
    EXPECT_EQ(r.usercode, c.usercode);
  }
  if (*c.message) {
    ASSERT_TRUE(r.notice.has_value());
    EXPECT_EQ(r.notice->text, c.message);
  } else {
    // The streamed text is evaluated only when the expectation fails, and in that case a notice
    // exists.
    EXPECT_FALSE(r.notice.has_value()) << r.notice->text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoginCheckDetail, MessagesCarryTheirTitles) {
  LoginFolder f;
  // Neither PASS1 nor PASS2 has a record here, so both attempts end in a notice, each with its own
  // title.
  const auto admin = checkCredentials(f.files(), "000", "1");
  ASSERT_TRUE(admin.notice);
  EXPECT_EQ(admin.notice->title, "系统信息");
  const auto user = checkCredentials(f.files(), "7", "1");
  ASSERT_TRUE(user.notice);
  EXPECT_EQ(user.notice->title, "系统提示");
  // A search through an empty PASS2 still counts as a comparison, whereas an empty code is turned
  // away before one.
  EXPECT_TRUE(user.comparedWithTable);
  EXPECT_FALSE(checkCredentials(f.files(), "", "1").comparedWithTable);
}

TEST(LoginCheckDetail, UserNameIsTrimmed) {
  LoginFolder f;
  f.addUser("7", "王五", "77", 0);
  const auto r = checkCredentials(f.files(), "7", "77");
  ASSERT_TRUE(r.accepted);
  EXPECT_EQ(r.username, "王五");
  EXPECT_EQ(checkCredentials(f.files(), "000", "x").username, "");
}

TEST(LegacyWord, AcceptedUserWordIsStoredAgainHashedWithItsRights) {
  LoginFolder f;
  const auto recno = f.addLegacyUser("3", "三号", "2468", 1 + 8);
  ASSERT_FALSE(isHashedWord(storedWord(f.user(recno))));
  const auto r = checkCredentials(f.files(), "3", "2468");
  ASSERT_TRUE(r.accepted);
  EXPECT_FALSE(r.notice.has_value());
  const auto rec = f.user(recno);
  EXPECT_TRUE(isHashedWord(storedWord(rec)));
  // RIGHT depends on WORD, so replacing the word means remaking RIGHT as well; reading 9 back
  // shows that both were written together.
  EXPECT_EQ(recordRights(rec), 1 + 8);
  EXPECT_TRUE(checkCredentials(f.files(), "3", "2468").accepted) << "the hashed word works";
  EXPECT_FALSE(checkCredentials(f.files(), "3", "246").accepted);
}

TEST(LegacyWord, WrongPasswordLeavesTheLegacyWord) {
  LoginFolder f;
  const auto recno = f.addLegacyUser("3", "三号", "2468", 1);
  // The stored word is compared in full before and after, since only an accepted login may replace
  // it.
  const std::string before = storedWord(f.user(recno));
  EXPECT_FALSE(checkCredentials(f.files(), "3", "2469").accepted);
  EXPECT_EQ(storedWord(f.user(recno)), before);
}

TEST(LegacyWord, UserWithAlteredRightsKeepsTheLegacyWordSoTheAlterationStaysSeen) {
  LoginFolder f;
  const std::string word = legacyEncode(WordOwner::User, "2468");
  std::string right = makeRightsWord(word, 4);
  // Raising one character breaks the tie between RIGHT and WORD. Login does not refuse this, but
  // storing the word again would need a fresh RIGHT and so would hide the change; the legacy pair
  // therefore has to stay.
  right[0] = static_cast<char>(right[0] + 1);
  const auto recno = f.addUserRaw("3", "三号", word, right);
  ASSERT_TRUE(checkCredentials(f.files(), "3", "2468").accepted);
  EXPECT_EQ(storedWord(f.user(recno)), word);
  EXPECT_TRUE(rightsOfUser(f.file("PASS2.DBF"), "3").notice.has_value());
}

TEST(LegacyWord, AdministratorWordIsStoredAgainHashed) {
  LoginFolder f;
  legacyAdmin(f);
  ASSERT_TRUE(checkCredentials(f.files(), "000", "314159").accepted);
  const auto t = table::Table::open(f.file("PASS1.DBF"));
  EXPECT_TRUE(isHashedWord(storedWord(t.read(1))));
  // This second login is checked against the hashed word, the first one against the legacy word.
  EXPECT_TRUE(checkCredentials(f.files(), "000", "314159").accepted);
}

TEST(LoginRights, FlagsFromTheRightsWord) {
  LoginFolder f;
  // User 12 comes first and its code begins with 1, so a prefix search for 1 would return its
  // flags. Rights 18 = 2 + 16 set flags 2 and 5, at indexes 1 and 4.
  f.addUser("12", "十二号", "1", 2 + 16);
  f.addUser("1", "一号", "1", 1);
  const auto r = rightsOfUser(f.file("PASS2.DBF"), "1");
  EXPECT_FALSE(r.notice.has_value());
  EXPECT_EQ(r.flags, (std::array<int, 8>{1, 0, 0, 0, 0, 0, 0, 0})) << "never the rights of 12";
  EXPECT_EQ(rightsOfUser(f.file("PASS2.DBF"), "12").flags,
            (std::array<int, 8>{0, 1, 0, 0, 1, 0, 0, 0}));
}

TEST(LoginRights, AlteredRightsWordGivesNoRightsAndTheMessage) {
  LoginFolder f;
  const auto recno = f.addUser("4", "四号", "44", 63);
  {
    // The inner block closes the table before the login opens it again.
    auto t = table::Table::open(f.file("PASS2.DBF"));
    auto rec = t.read(recno);
    std::string right(rec.raw("RIGHT"));
    // Flipping the lowest bit of a single character must be enough to be noticed.
    right[2] = static_cast<char>(right[2] ^ 0x01);
    rec.setRaw("RIGHT", right);
    t.write(rec);
  }
  ASSERT_TRUE(checkCredentials(f.files(), "4", "44").accepted) << "the user still logs in";
  const auto r = rightsOfUser(f.file("PASS2.DBF"), "4");
  ASSERT_TRUE(r.notice.has_value());
  EXPECT_EQ(r.notice->text, "用户权限被非法修改！");
  EXPECT_EQ(r.notice->title, "系统信息");
  EXPECT_EQ(r.flags, (std::array<int, 8>{}));
}

TEST(OwnUnitLookUp, SixDigitLevelOneCodeIsFoundByItsFirstThreeDigits) {
  LoginFolder f;
  f.addRow("COMPNAME.DBF", "701", "东城区人事局");
  f.addRow("COMPNAME.DBF", "724", "市卫生局");
  // The closing zeros mark a level-one unit, so 724000 is looked up in COMPNAME as 724.
  f.setCompany("724000");
  const auto unit = lookUpOwnUnit(f.files());
  EXPECT_EQ(unit.code, "724000");
  EXPECT_EQ(text::trimRight(unit.name), "市卫生局");
  // The four characters fill 8 of the field's 24 bytes and leave 16 blanks. In UTF-8 they take 12
  // bytes, so the name is 28 bytes long.
  EXPECT_EQ(unit.name.size(), std::string("市卫生局").size() + 24 - 8) << "trailing blanks kept";
  EXPECT_FALSE(unit.notice.has_value());
}

TEST(OwnUnitLookUp, DepartmentFromSubcomp) {
  LoginFolder f;
  f.addRow("SUBCOMP.DBF", "724002", "市一医院");
  // The wanted row is the second one, so taking the first row of the list would give the wrong
  // hospital.
  f.addRow("SUBCOMP.DBF", "724001", "市二医院");
  f.setCompany("724001");
  EXPECT_EQ(text::trimRight(lookUpOwnUnit(f.files()).name), "市二医院");
}

TEST(OwnUnitLookUp, UnknownCodeOrShapeGivesTheSettingsMessage) {
  // 999 has a valid shape but no row, 72 has no valid length, and 724001 is missing from SUBCOMP
  // although its parent 724 exists, so there is no falling back to the parent. Each code gets its
  // own folder because setCompany appends.
  for (const char* code : {"999", "72", "724001"}) {
    LoginFolder f;
    f.addRow("COMPNAME.DBF", "724", "市卫生局");
    f.setCompany(code);
    const auto unit = lookUpOwnUnit(f.files());
    ASSERT_TRUE(unit.notice.has_value()) << code;
    EXPECT_EQ(unit.notice->text, "系统设置有错误,请重新设置系统!");
    EXPECT_EQ(unit.notice->title, "");
    EXPECT_EQ(unit.name, "");
  }
}

TEST(WindowTitles, LoginTitleWithDateWithoutLeadingZeros) {
  // The unit name loses its eight trailing blanks here; the two that remain before the date belong
  // to the title.
  EXPECT_EQ(loginWindowTitle("市卫生局        ", {2024, 3, 5}, "/srv/lanshan", "一号"),
            "澜杉  使用单位： 市卫生局  系统日期已设为：   [2024.3.5]  当前数据文件夹：/srv/lanshan\\..."
            "  当前操作员:一号");
}

TEST(WindowTitles, OwnUnitTitleKeepsTrailingBlanksAndPutsTheDateLast) {
  // Of the four blanks before the operator, two come from the name and two from the title.
  EXPECT_EQ(ownUnitWindowTitle("市卫生局  ", "系统管理员", {2025, 11, 9}),
            "澜杉      使用单位： 市卫生局    当前操作员:系统管理员   [2025.11.9]");
}

}  // namespace
}  // namespace lanshan::admin
