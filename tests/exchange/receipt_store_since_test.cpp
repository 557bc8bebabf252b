// One store receiving many records, as an audit does, while others change
// PERBASE.DBF between its receipts: what they appended, deleted, renumbered
// or packed since is seen by the next duplicate test; and several copies of
// the program receiving the same records at once store each ID once.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "exchange/receipt_fixture.h"
#include "exchange/receipt_store.h"
#include "exchange/received_file.h"
#include "support/forked.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using testing::idOf;
using Kind = ReceiptOutcome::Kind;
namespace fs = std::filesystem;

const ReceiptMoment kMoment{text::Date{2026, 3, 9}, "14:05:09"};

class ReceiptStoreSinceTest : public testing::ReceiptTest {
 protected:
  ReceiptStoreSinceTest() {
    department("810003", "西郊区建设局");
    file = received("P810003.DBF", std::vector<testing::Change>(8));
  }
  // Record n of the received file: the applicant idOf(n).
  data::ApplicantDraft draft(int n) {
    return ReceivedFile(file).read(static_cast<std::uint32_t>(n)).draft;
  }
  Kind receive(int n) { return store.receive(draft(n), "810003", kMoment).kind; }
  // Another operator's applicant, appended straight into the table.
  std::uint32_t appendElsewhere(const std::string& id) {
    return receipt("9", false, [&](table::Record& r) { r.setText("ID", id); });
  }
  void rewriteElsewhere(std::uint32_t recno, const std::string& id) {
    auto t = table::Table::open(perbase());
    auto r = t.read(recno);
    r.setText("ID", id);
    t.write(r);
    // As a change a moment later leaves the file's time.
    fs::last_write_time(perbase(), fs::last_write_time(perbase()) + std::chrono::seconds(2));
  }
  std::multiset<std::string> storedIds() {
    std::multiset<std::string> ids;
    for (const auto& r : stored()) ids.insert(text::trim(r.text("ID")));
    return ids;
  }

  fs::path file;
  ReceiptStore store{inst.places(), state};
};

TEST_F(ReceiptStoreSinceTest, AnIdAppendedElsewhereSinceIsRefused) {
  ASSERT_EQ(receive(1), Kind::Received);
  appendElsewhere(idOf(2));
  appendElsewhere(idOf(3));
  EXPECT_EQ(receive(2), Kind::DuplicateId);
  EXPECT_EQ(receive(3), Kind::DuplicateId);
  EXPECT_EQ(receive(4), Kind::Received);
  EXPECT_EQ(storedIds(), (std::multiset<std::string>{idOf(1), idOf(2), idOf(3), idOf(4)}));
}

TEST_F(ReceiptStoreSinceTest, AnIdHeldByARecordDeletedSinceIsReceived) {
  ASSERT_EQ(receive(1), Kind::Received);
  ASSERT_EQ(receive(1), Kind::DuplicateId);
  table::Table::open(perbase()).setDeleted(1, true);
  EXPECT_EQ(receive(1), Kind::Received);
  EXPECT_EQ(receive(1), Kind::DuplicateId);
  EXPECT_EQ(storedIds(), (std::multiset<std::string>{idOf(1)}));
}

TEST_F(ReceiptStoreSinceTest, AnIdGivenToAStoredRecordSinceIsRefused) {
  const std::uint32_t other = appendElsewhere(idOf(7));
  ASSERT_EQ(receive(1), Kind::Received);
  rewriteElsewhere(other, idOf(2));
  EXPECT_EQ(receive(2), Kind::DuplicateId);
  // The ID it held before is free again.
  EXPECT_EQ(receive(7), Kind::Received);
  EXPECT_EQ(storedIds(), (std::multiset<std::string>{idOf(1), idOf(2), idOf(7)}));
}

TEST_F(ReceiptStoreSinceTest, AnIdTakenAwayWhileOthersAppendedIsReceived) {
  const std::uint32_t other = appendElsewhere(idOf(5));
  ASSERT_EQ(receive(1), Kind::Received);
  {
    auto t = table::Table::open(perbase());
    auto r = t.read(other);
    r.setText("ID", idOf(6));
    t.write(r);
  }
  appendElsewhere(idOf(8));
  EXPECT_EQ(receive(5), Kind::Received);
  EXPECT_EQ(receive(8), Kind::DuplicateId);
}

TEST_F(ReceiptStoreSinceTest, APackElsewhereSinceIsSeen) {
  appendElsewhere(idOf(6));
  ASSERT_EQ(receive(1), Kind::Received);
  ASSERT_EQ(receive(2), Kind::Received);
  {
    // The first record goes and the others move up one: the next appended
    // takes the place the last had, which is no longer "after" it.
    auto t = table::Table::open(perbase(), table::Access::Exclusive);
    t.setDeleted(1, true);
    t.pack();
  }
  appendElsewhere(idOf(3));
  appendElsewhere(idOf(4));
  EXPECT_EQ(receive(3), Kind::DuplicateId);
  EXPECT_EQ(receive(4), Kind::DuplicateId);
  EXPECT_EQ(receive(6), Kind::Received);
  EXPECT_EQ(receive(2), Kind::DuplicateId);
  EXPECT_EQ(storedIds(),
            (std::multiset<std::string>{idOf(1), idOf(2), idOf(3), idOf(4), idOf(6)}));
}

// Four operators, each in the middle of an audit (each store has read the
// table with its first receipt), receive the same five applicants at once,
// each in another order: every ID is stored once, whoever appended it.
TEST_F(ReceiptStoreSinceTest, OperatorsAuditingAtOnceStoreEachIdOnce) {
  const auto counts = lanshan::testing::runTogether(4, [&](int i) {
    ReceiptStore own(inst.places(), state);
    data::ApplicantDraft first = draft(1);
    first.id = idOf(60 + i);
    if (own.receive(first, "810003", kMoment).kind != Kind::Received) return 100;
    int received = 0;
    for (int k = 0; k < 5; ++k) {
      const int n = 2 + (k + i) % 5;
      const Kind kind = own.receive(draft(n), "810003", kMoment).kind;
      if (kind == Kind::Received) ++received;
      else if (kind != Kind::DuplicateId) return 101;
    }
    return received;
  });
  for (int c : counts) ASSERT_LE(c, 5) << "a store failed";
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 5);
  std::multiset<std::string> want;
  for (int i = 0; i < 4; ++i) want.insert(idOf(60 + i));
  for (int n = 2; n <= 6; ++n) want.insert(idOf(n));
  EXPECT_EQ(storedIds(), want);
}

}  // namespace
}  // namespace lanshan::exchange
