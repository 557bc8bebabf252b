// The road from the project's own upload to the receipt: a basic unit's
// installation writes PER000.DBF with its upload, the file travels to the
// district's folder A, and the district's audit receives it exactly; and
// the demo district receives what waits in its A from a department and
// from a basic unit below it.
#include <algorithm>

#include "exchange/receipt_audit.h"
#include "exchange/receipt_fixture.h"
#include "exchange/upload_candidates.h"
#include "exchange/upward_upload.h"

namespace lanshan::exchange {
namespace {

using lanshan::testing::Installation;
using testing::Change;

// Receives every record of a file as the operator pressing "接收" would.
std::vector<ReceiptOutcome> receiveAll(ReceiptAudit& audit) {
  std::vector<ReceiptOutcome> out;
  while (!audit.finished()) {
    const AuditedRecord& shown = audit.show();
    EXPECT_TRUE(shown.lines.empty()) << shown.draft.id << ": " << shown.lines.front();
    EXPECT_TRUE(shown.eligible) << shown.draft.id;
    if (!shown.eligible) {
      audit.refuse();
      continue;
    }
    out.push_back(audit.accept(ReceiptMoment{text::Date{2026, 5, 6}, "10:00:00"}));
  }
  return out;
}

class ReceivedUploadTest : public testing::ReceiptTest {};

TEST_F(ReceivedUploadTest, BasicUnitsUploadIsReceivedExactly) {
  // The basic unit: an installation of its own, reporting to district 810.
  Installation basic;
  data::LoginState unit;
  unit.mycompcode = "810";
  const std::vector<Change> applicants = {
      nullptr,
      [](table::Record& r) {
        r.setText("NAME", "李娜");
        r.setText("ID", "110101199203040028");
        r.setLogical("SEX", false);
        r.setText("BIRTHDATE", "1992.03.04");
        r.setText("GRADDATE2", "2015.07");
        r.setText("COLLEGE2", "东岭大学");
        r.setText("SSPEC2", "工程管理");
        r.setText("EDUC2", "02");
        r.setText("OPROFF2", "见习技术员");
        r.setNumber("TOTAL2", 2);
        r.setText("DSPEC1", "1钢结构设计");
        r.setText("POSITION", "班组长");
      },
      [](table::Record& r) { r.setText("SPECGRP", "401"); }};
  {
    auto t = table::Table::open(
        data::TableCatalogue::path(basic.places(), unit.folders, data::TableCatalogue::kPerbase));
    int n = 0;
    for (const Change& change : applicants) {
      auto r = t.blank();
      testing::junior(r, ++n);
      if (change) change(r);
      t.append(r);
    }
  }
  UploadRequest request;
  request.kind = UploadKind::BasicUnit;
  request.shown = UploadCandidates::load(basic.places(), unit.folders);
  for (std::size_t i = 0; i < request.shown.size(); ++i) request.chosen.push_back(i);
  const auto uploaded = UpwardUpload(basic.places(), unit.folders, unit.mycompcode)
                            .run(request, [](const std::string&) { return true; });
  ASSERT_EQ(uploaded.kind, UploadOutcome::Kind::Written) << uploaded.message;
  const auto sent = basic.root() / "A" / "PER000.DBF";
  ASSERT_TRUE(std::filesystem::exists(sent));

  // The medium comes to the district (810), a level-1 unit: the initial
  // committee's applicant goes, the two others are received.
  std::filesystem::copy_file(sent, atA("PER000.DBF"));
  ReceiptAudit audit(inst.places(), state, "NONE", atA("PER000.DBF"));
  audit.setCurrentYear(2026);
  ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
  EXPECT_EQ(audit.total(), 2u);
  const auto outcomes = receiveAll(audit);
  ASSERT_EQ(outcomes.size(), 2u);
  for (const auto& o : outcomes) EXPECT_EQ(o.kind, ReceiptOutcome::Kind::Received) << o.failure;

  const auto original = records(
      data::TableCatalogue::path(basic.places(), unit.folders, data::TableCatalogue::kPerbase));
  const auto received = stored();
  ASSERT_EQ(received.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    for (const auto& f : data::Perbase::structure()) {
      const auto& entry = data::Perbase::entryFields();
      if (std::find(entry.begin(), entry.end(), f.name) == entry.end()) continue;
      if (f.type == table::FieldType::Numeric)  // a blank number is stored as 0
        EXPECT_EQ(received[i].number(f.name), original[i].number(f.name)) << i << " " << f.name;
      else
        EXPECT_EQ(received[i].text(f.name), original[i].text(f.name)) << i << " " << f.name;
    }
    EXPECT_EQ(received[i].raw("SUBCOMP"), "E  ");
    EXPECT_EQ(received[i].text("USERID"), "7");
  }
}

// The demo district (810) as its receiving clerk 102 meets it.
class DemoReceipt : public ::testing::Test {
 protected:
  DemoReceipt() {
    lanshan::testing::qtApp();
    state.mycompcode = "810";
    state.usercode = "102";
  }
  std::filesystem::path a(const char* file) { return demo.root() / "A" / file; }
  int counter(const char* committee) {
    const auto t = table::Table::open(
        data::TableCatalogue::path(demo.places(), state.folders, data::TableCatalogue::kPointer));
    return *data::InitialCommitteeTables::counter(t, committee);
  }

  Installation demo{Installation::Tables::Demo};
  data::LoginState state;
};

TEST_F(DemoReceipt, DepartmentsFileIsReceivedWithNumbering) {
  const int before = counter("403");
  ReceiptAudit audit(demo.places(), state, "810001", a("P810001.DBF"));
  audit.setCurrentYear(2026);
  ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
  EXPECT_EQ(audit.total(), 3u);
  std::vector<std::string> codes;
  for (const auto& o : receiveAll(audit)) {
    EXPECT_EQ(o.kind, ReceiptOutcome::Kind::Received) << o.failure;
    codes.push_back(o.code);
  }
  char expected[32];
  std::snprintf(expected, sizeof expected, "001403%04d", before + 1);
  EXPECT_EQ(codes, (std::vector<std::string>{"", expected, ""}));
  EXPECT_EQ(counter("403"), before + 1);
  const auto fill = audit.fillList();
  ASSERT_TRUE(fill);
  EXPECT_EQ(fill->kind, ReceiptListFill::Kind::Filled) << fill->message;
  EXPECT_EQ(fill->rows, 3u) << "clerk 102 has no list of his own: it is made";
}

TEST_F(DemoReceipt, BasicUnitsFileIsReceived) {
  ReceiptAudit audit(demo.places(), state, "NONE", a("PER000.DBF"));
  audit.setCurrentYear(2026);
  ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
  EXPECT_EQ(audit.total(), 2u);
  for (const auto& o : receiveAll(audit)) {
    EXPECT_EQ(o.kind, ReceiptOutcome::Kind::Received) << o.failure;
    EXPECT_EQ(o.code, "");
  }
}

}  // namespace
}  // namespace lanshan::exchange
