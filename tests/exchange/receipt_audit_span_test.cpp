// What the receipt audit holds while it runs: PERBASE.DBF stays open from
// the first "接收" until the last record is done, so an exclusive open of
// it elsewhere is refused at once (never waited for) meanwhile; the
// received file is read at the opening, so a change to it afterwards is not
// shown; the installation's lock is held by no one between two receipts.
#include <chrono>

#include "data/installation_lock.h"
#include "exchange/receipt_audit.h"
#include "exchange/receipt_fixture.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using Kind = ReceiptOutcome::Kind;

const ReceiptMoment kMoment{text::Date{2026, 3, 9}, "14:05:09"};

class ReceiptAuditSpanTest : public testing::ReceiptTest {
 protected:
  ReceiptAuditSpanTest() {
    file = received("P810003.DBF", std::vector<testing::Change>(3));
    audit.emplace(inst.places(), state, "NONE", file);
  }
  Kind acceptNext() {
    audit->show();
    return audit->accept(kMoment).kind;
  }
  // An exclusive open of PERBASE.DBF elsewhere, as a pack makes it: the
  // engine's error kind when it is refused, nullopt when it opens.
  std::optional<table::ErrorKind> exclusiveOpen() {
    try {
      table::Table::open(perbase(), table::Access::Exclusive);
      return std::nullopt;
    } catch (const table::TableError& e) {
      return e.kind();
    }
  }

  std::filesystem::path file;
  std::optional<ReceiptAudit> audit;
};

TEST_F(ReceiptAuditSpanTest, AnExclusiveOpenIsRefusedAtOnceWhileTheAuditRuns) {
  ASSERT_EQ(audit->open().kind, AuditOpening::Kind::Ready);
  EXPECT_EQ(exclusiveOpen(), std::nullopt) << "nothing is held before the first receipt";
  ASSERT_EQ(acceptNext(), Kind::Received);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_EQ(exclusiveOpen(), table::ErrorKind::Locked);
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2))
      << "refused, not waited for";
  ASSERT_EQ(acceptNext(), Kind::Received);
  ASSERT_EQ(acceptNext(), Kind::Received);
  ASSERT_TRUE(audit->finished());
  EXPECT_EQ(exclusiveOpen(), std::nullopt) << "released with the last record";
  EXPECT_EQ(stored().size(), 3u);
}

TEST_F(ReceiptAuditSpanTest, AnAuditClosedEarlyLetsTheTableGo) {
  ASSERT_EQ(audit->open().kind, AuditOpening::Kind::Ready);
  ASSERT_EQ(acceptNext(), Kind::Received);
  ASSERT_EQ(exclusiveOpen(), table::ErrorKind::Locked);
  audit.reset();
  EXPECT_EQ(exclusiveOpen(), std::nullopt);
}

TEST_F(ReceiptAuditSpanTest, TheLockIsFreeBetweenReceipts) {
  ASSERT_EQ(audit->open().kind, AuditOpening::Kind::Ready);
  ASSERT_EQ(acceptNext(), Kind::Received);
  // Another operator's guard gets the lock at once, without waiting.
  EXPECT_NO_THROW(data::InstallationLock(data::InstallationLock::fileFor(inst.places(),
                                                                         state.folders),
                                         "保存申报人员数据", std::chrono::milliseconds(0)));
  ASSERT_EQ(acceptNext(), Kind::Received);
}

TEST_F(ReceiptAuditSpanTest, TheReceivedFileIsReadAtTheOpening) {
  ASSERT_EQ(audit->open().kind, AuditOpening::Kind::Ready);
  {
    auto t = table::Table::open(file);
    auto r = t.read(2);
    r.setText("NAME", "李四");
    t.write(r);
  }
  ASSERT_EQ(acceptNext(), Kind::Received);
  EXPECT_EQ(audit->show().draft.name, "张三") << "shown as it was read at the opening";
}

// A record shown again (as after a receipt refused for an ID held already)
// shows what it showed; the next record shows its own.
TEST_F(ReceiptAuditSpanTest, ARecordShownAgainShowsTheSame) {
  receipt("3", false);  // idOf(1), the first received record's
  ASSERT_EQ(audit->open().kind, AuditOpening::Kind::Ready);
  const data::ApplicantDraft first = audit->show().draft;
  ASSERT_EQ(text::trim(first.id), testing::idOf(1));
  ASSERT_EQ(audit->accept(kMoment).kind, Kind::DuplicateId);
  for (int again = 0; again < 2; ++again) {
    const data::ApplicantDraft& shown = audit->show().draft;
    EXPECT_EQ(shown.id, first.id) << again;
    EXPECT_EQ(shown.name, first.name) << again;
    EXPECT_EQ(shown.company, first.company) << again;
    EXPECT_EQ(shown.educ1.college, first.educ1.college) << again;
  }
  audit->refuse();
  EXPECT_EQ(text::trim(audit->show().draft.id), testing::idOf(2));
  ASSERT_EQ(audit->accept(kMoment).kind, Kind::Received);
  EXPECT_EQ(text::trim(stored().at(1).text("ID")), testing::idOf(2));
  EXPECT_EQ(stored().at(1).text("NAME"), first.name) << "the draft received whole";
}

// A table put in the place of the one held open (a copy restored under the
// installation's lock) is opened afresh: the receipt lands in it.
TEST_F(ReceiptAuditSpanTest, ATableReplacedMeanwhileIsOpenedAfresh) {
  ASSERT_EQ(audit->open().kind, AuditOpening::Kind::Ready);
  ASSERT_EQ(acceptNext(), Kind::Received);
  const auto copy = perbase().parent_path() / "COPY.DBF";
  std::filesystem::copy_file(perbase(), copy);
  std::filesystem::rename(copy, perbase());
  ASSERT_EQ(acceptNext(), Kind::Received);
  EXPECT_EQ(stored().size(), 2u);
  EXPECT_EQ(text::trim(stored().at(1).text("ID")), testing::idOf(2));
}

}  // namespace
}  // namespace lanshan::exchange
