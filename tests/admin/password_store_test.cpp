/*
 * Covers the stored forms of passwords and the rights tied to them. The first tests work on
 * strings alone: hashed and legacy words, then rights words, which can be read only together with
 * the stored word they were made from. The PasswordStore tests go through tables in a LoginFolder
 * and check how records are written, found and ordered. The hash cost is global, so each test that
 * hashes sets it itself or gets it from its fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "admin/login_fixture.h"

#include "data/installation_tables.h"

namespace lanshan::admin {
namespace {

using testing::LoginFolder;

class PasswordWordTest : public ::testing::Test {
 protected:
  // Runs before each test, so a test that raises the cost does not slow down the next one.
  void SetUp() override { setHashCost(minimumHashCost()); }
};

TEST_F(PasswordWordTest, HashedWordIsSaltedAndVerifiesOnlyTheWholePassword) {
  const std::string a = hashPassword("123456");
  const std::string b = hashPassword("123456");
  EXPECT_TRUE(isHashedWord(a));
  // Because equal passwords give different words, two stored words cannot be compared with each
  // other; a check has to go through passwordMatches.
  EXPECT_NE(a, b) << "each record has its own salt";
  EXPECT_LE(a.size(), static_cast<std::size_t>(kWordWidth));
  EXPECT_TRUE(passwordMatches(WordOwner::User, a, "123456"));
  EXPECT_FALSE(passwordMatches(WordOwner::User, a, "12345"));
  EXPECT_FALSE(passwordMatches(WordOwner::User, a, "1234567"));
  EXPECT_FALSE(passwordMatches(WordOwner::User, a, ""));
}

TEST_F(PasswordWordTest, InteractiveCostStringVerifiesUnderAnyCostSetting) {
  setHashCost(interactiveHashCost());
  const std::string word = hashPassword("42");
  // The hashed word carries its own cost parameters, so lowering the setting afterwards must not
  // affect the check.
  setHashCost(minimumHashCost());
  EXPECT_TRUE(passwordMatches(WordOwner::Administrator, word, "42"));
}

TEST_F(PasswordWordTest, LegacyFormsDifferByOwnerAndCompareWhole) {
  // Each owner has its own encoding, so a word copied from a user record does not work as the
  // administrator's.
  const std::string admin = legacyEncode(WordOwner::Administrator, "1234");
  const std::string user = legacyEncode(WordOwner::User, "1234");
  const std::string gate = legacyEncode(WordOwner::Gate, "1234");
  ASSERT_EQ(admin.size(), 4u);
  EXPECT_NE(admin, user);
  EXPECT_NE(user, gate);
  EXPECT_NE(admin, gate);
  EXPECT_FALSE(isHashedWord(user));
  EXPECT_TRUE(passwordMatches(WordOwner::User, user, "1234"));
  EXPECT_FALSE(passwordMatches(WordOwner::Administrator, user, "1234"));
  EXPECT_FALSE(passwordMatches(WordOwner::User, user, "123"));
  EXPECT_FALSE(passwordMatches(WordOwner::User, user, "12345"));
  // The field pads the four-character word to seven here. The blanks are dropped and the remaining
  // length must still equal that of the password, so 123 fails and 1234 passes.
  EXPECT_FALSE(passwordMatches(WordOwner::User, user + "   ", "123")) << "padding is not a match";
  EXPECT_TRUE(passwordMatches(WordOwner::User, user + "   ", "1234"));
}

TEST_F(PasswordWordTest, LegacyFormIsOneToOne) {
  // Different passwords of the same length never share an encoded word.
  std::set<std::string> seen;
  // The loop covers 000 to 999, each as three digits plus the terminating zero in buf. insert
  // reports false in second as soon as an encoded word repeats.
  for (int n = 0; n < 1000; ++n) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%03d", n);
    EXPECT_TRUE(seen.insert(legacyEncode(WordOwner::User, buf)).second) << buf;
  }
}

struct RightsCase {
  const char* name;
  bool hashed;
  int rights;
};

class RightsWordTest : public ::testing::TestWithParam<RightsCase> {
 protected:
  void SetUp() override { setHashCost(minimumHashCost()); }
  // In the hashed form each call draws a new salt and returns a different word, so a test must
  // call this once and keep the result.
  std::string word() const {
    return GetParam().hashed ? hashPassword("2580") : legacyEncode(WordOwner::User, "2580");
  }
};

TEST_P(RightsWordTest, GivesTheNumberBackAndDetectsAlteration) {
  const std::string w = word();
  const int r = GetParam().rights;
  std::string right = makeRightsWord(w, r);
  ASSERT_EQ(right.size(), w.size());
  EXPECT_EQ(rightsNumber(w, right), r);
  // Fills RIGHT up to a width of 128 as a table field would; the subtraction requires a rights
  // word no longer than that.
  EXPECT_EQ(rightsNumber(w, right + std::string(128 - right.size(), ' ')), r) << "field padding";

  std::string oneByte = right;
  oneByte[1] = static_cast<char>(oneByte[1] + 1);
  EXPECT_EQ(rightsNumber(w, oneByte), std::nullopt) << "one altered byte";

  std::string otherWord = w;
  // Picks a replacement that is certain to differ: b if the last character is a, otherwise a.
  otherWord[otherWord.size() - 1] = otherWord.back() == 'a' ? 'b' : 'a';
  EXPECT_EQ(rightsNumber(otherWord, right), std::nullopt) << "altered stored word";

  // The rights word must be as long as the stored word, so losing one character already makes it
  // unreadable.
  EXPECT_EQ(rightsNumber(w, right.substr(0, right.size() - 1)), std::nullopt) << "cut short";
}

TEST(HashedRightsWord, UniformShiftIsDetected) {
  setHashCost(minimumHashCost());
  const std::string w = hashPassword("2580");
  for (int r : {0, 5, 62}) {
    std::string right = makeRightsWord(w, r);
    // Adding 1 to every character leaves the differences between neighbours unchanged, so a check
    // built on those differences alone would miss it.
    for (char& c : right) c = static_cast<char>(c + 1);
    EXPECT_EQ(rightsNumber(w, right), std::nullopt) << r;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, RightsWordTest,
                         ::testing::Values(RightsCase{"LegacyNone", false, 0},
                                           RightsCase{"LegacyAll", false, 63},
                                           RightsCase{"LegacySome", false, 5},
                                           RightsCase{"HashedNone", true, 0},
                                           RightsCase{"HashedAll", true, 63},
                                           RightsCase{"HashedSome", true, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RightFlags, BitsGoToFlagsOneToSevenAndFlagEightStaysZero) {
  EXPECT_EQ(rightFlags(0), (std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, 0}));
  // 37 = 1 + 4 + 32 sets flags 1, 3 and 6, at indexes 0, 2 and 5.
  EXPECT_EQ(rightFlags(1 + 4 + 32), (std::array<int, 8>{1, 0, 1, 0, 0, 1, 0, 0}));
  EXPECT_EQ(rightFlags(127), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST(PasswordStore, AdministratorPasswordIsWrittenHashedIntoTheFirstRecord) {
  LoginFolder f;
  setAdministratorPassword(f.file("PASS1.DBF"), "9731");
  // The second call must rewrite the record: one record remains, and 9731 no longer matches.
  setAdministratorPassword(f.file("PASS1.DBF"), "8642");
  const auto t = table::Table::open(f.file("PASS1.DBF"));
  ASSERT_EQ(t.count(), 1u);
  const std::string word = storedWord(t.read(1));
  EXPECT_TRUE(isHashedWord(word));
  EXPECT_EQ(word.find("8642"), std::string::npos);
  EXPECT_TRUE(passwordMatches(WordOwner::Administrator, word, "8642"));
  EXPECT_FALSE(passwordMatches(WordOwner::Administrator, word, "9731"));
}

TEST(PasswordStore, PasswordsAreDigitsOnly) {
  LoginFolder f;
  EXPECT_THROW(setAdministratorPassword(f.file("PASS1.DBF"), ""), std::invalid_argument);
  EXPECT_THROW(setAdministratorPassword(f.file("PASS1.DBF"), "12a4"), std::invalid_argument);
  // Seven digits are one more than the administrator's password may have. The count of 0
  // afterwards shows that a refusal comes before a record is added.
  EXPECT_THROW(setAdministratorPassword(f.file("PASS1.DBF"), "1234567"), std::invalid_argument);
  EXPECT_EQ(table::Table::open(f.file("PASS1.DBF")).count(), 0u);
}

TEST(PasswordStore, GatePasswordTakesTenDigits) {
  LoginFolder f;
  // LoginFolder does not make this table, so the test creates it.
  table::Table::create(f.file("ZC_PASS.DBF"), data::InstallationTables::zcPass());
  setGatePassword(f.file("ZC_PASS.DBF"), "0123456789");
  const auto t = table::Table::open(f.file("ZC_PASS.DBF"));
  ASSERT_EQ(t.count(), 1u);
  EXPECT_TRUE(passwordMatches(WordOwner::Gate, storedWord(t.read(1)), "0123456789"));
  EXPECT_FALSE(passwordMatches(WordOwner::Gate, storedWord(t.read(1)), "012345678"));
}

TEST(PasswordStore, FindUserComparesCodesExactly) {
  LoginFolder f;
  f.addUser("12", "甲", "1", 0);
  f.addUser("001", "乙", "1", 0);
  f.addUser("1", "丙", "1", 0);
  const auto t = table::Table::open(f.file("PASS2.DBF"));
  // Records 1 and 2 hold codes that a prefix or numeric comparison would take for 1, so only an
  // exact match reaches record 3. Blanks around the code sought are ignored.
  EXPECT_EQ(findUser(t, "1"), 3u);
  EXPECT_EQ(findUser(t, " 1 "), 3u);
  EXPECT_EQ(findUser(t, "12"), 1u);
  EXPECT_EQ(findUser(t, "001"), 2u);
  EXPECT_EQ(findUser(t, "01"), std::nullopt);
  EXPECT_EQ(findUser(t, "123"), std::nullopt);
}

TEST(PasswordStore, IndexStrOrdersByCode) {
  LoginFolder f;
  f.addUser("12", "甲", "1", 0);
  f.addUser("001", "乙", "1", 0);
  f.addUser("1", "丙", "1", 0);
  f.addUser("005", "丁", "1", 0);
  const auto t = table::Table::open(f.file("PASS2.DBF"));
  // Codes sort as text: 001, 005, 1, 12 are records 2, 4, 3 and 1. Sorting by number would put 1
  // ahead of 005.
  EXPECT_EQ(indexStrOrder(t), (std::vector<std::uint32_t>{2, 4, 3, 1}));
}

}  // namespace
}  // namespace lanshan::admin
