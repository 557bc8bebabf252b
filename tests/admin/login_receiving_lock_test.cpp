/*
 * Pins down that receiving counts as open only while the stored token decodes to the open state
 * under the record's own LOCKDATE; an empty table, an absent table, an edited date and a state
 * typed in directly must each read as locked.
 */
#include <gtest/gtest.h>

#include "admin/login_fixture.h"
#include "data/login_state.h"

namespace lanshan::admin {
namespace {

using testing::LoginFolder;

TEST(ReceivingLock, EmptyTableIsLocked) {
  LoginFolder f;
  EXPECT_EQ(readReceivingLock(f.file("RCVLOCK.DBF")), data::kReceivingLocked);
}

TEST(ReceivingLock, MissingTableIsLocked) {
  LoginFolder f;
  EXPECT_EQ(readReceivingLock(f.file("NOLOCK.DBF")), data::kReceivingLocked);
}

TEST(ReceivingLock, WrittenStateIsReadBack) {
  LoginFolder f;
  const auto file = f.file("RCVLOCK.DBF");
  writeReceivingLock(file, false, {2024, 3, 5});
  EXPECT_EQ(readReceivingLock(file), data::kReceivingOpen);
  writeReceivingLock(file, true, {2024, 3, 6});
  EXPECT_EQ(readReceivingLock(file), data::kReceivingLocked);
  const auto t = table::Table::open(file);
  EXPECT_EQ(t.count(), 1u) << "the first record is rewritten";
  EXPECT_EQ(t.read(1).date("LOCKDATE"), (text::Date{2024, 3, 6}));
}

TEST(ReceivingLock, TokenDependsOnTheDateAndIsNotTheStateInTheClear) {
  const std::string a = encodeLockToken(data::kReceivingOpen, "03/05/24");
  const std::string b = encodeLockToken(data::kReceivingOpen, "03/06/24");
  EXPECT_EQ(a.size(), 8u);
  EXPECT_NE(a, b);
  EXPECT_NE(a, data::kReceivingOpen);
  EXPECT_EQ(decodeLockToken(a, "03/05/24"), data::kReceivingOpen);
  // Decoding under the wrong date does not give the open state, which is how an edited LOCKDATE
  // ends up locked in the next test.
  EXPECT_NE(decodeLockToken(a, "03/06/24"), data::kReceivingOpen);
}

TEST(ReceivingLock, TokenOfNeitherStateOrAnotherDateIsLocked) {
  LoginFolder f;
  const auto file = f.file("RCVLOCK.DBF");
  writeReceivingLock(file, false, {2024, 3, 5});
  {
    auto t = table::Table::open(file);
    auto rec = t.read(1);
    // The token still belongs to 5 March, so decoding it under 7 March must fail.
    rec.setDate("LOCKDATE", {2024, 3, 7});  // the date changed by hand
    t.write(rec);
  }
  EXPECT_EQ(readReceivingLock(file), data::kReceivingLocked);
  {
    auto t = table::Table::open(file);
    auto rec = t.read(1);
    // LOCKDATE is still 7 March from the first edit. The plain state is not a token for that or
    // another date, so it must not be taken at face value.
    rec.setRaw("LOCKTOKEN", data::kReceivingOpen);  // the state in the clear
    t.write(rec);
  }
  EXPECT_EQ(readReceivingLock(file), data::kReceivingLocked);
}

}  // namespace
}  // namespace lanshan::admin
