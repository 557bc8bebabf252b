// A year's road of one applicant across three installations, each in a
// folder of its own: the district (810) distributes its departments and
// committees, a new installation receives them and chooses its unit (the
// department 810003), a basic unit below it enters the applicant and
// sends PER000.DBF, the department receives him and sends him on with his
// photo, and the district receives him. Read back by dbfread, the
// district's record holds every field as the basic unit's clerk entered
// it, but for the receipt's own fields (and GRADDATE2, which a receipt
// without a second education writes as "." alone).
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "admin/own_unit_store.h"
#include "admin/unit_distribution.h"
#include "admin/unit_list_mover.h"
#include "applicants/entry_save_store.h"
#include "data/photo_lookup.h"
#include "exchange/receipt_audit.h"
#include "exchange/receipt_fixture.h"
#include "exchange/receive_locator.h"
#include "exchange/upload_candidates.h"
#include "exchange/upward_upload.h"
#include "support/command.h"
#include "support/junior_applicant.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;
using data::ExchangePlace;
using lanshan::testing::Installation;

using Fields = std::map<std::string, std::string>;

// The live records of a table as dbfread reads them, field by field.
std::vector<Fields> readByDbfread(const fs::path& file) {
  int status = -1;
  const std::string out = lanshan::testing::runCommand(
      std::string(lanshan::testing::kSystemPython) + " " + LANSHAN_SOURCE_DIR +
          "/tests/table/read_with_dbfread.py " + lanshan::testing::shellQuoted(file.string()),
      &status);
  EXPECT_EQ(status, 0) << out;
  std::vector<Fields> records;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("LIVE|", 0) != 0) continue;
    Fields f;
    std::istringstream parts(line.substr(5));
    std::string part;
    while (std::getline(parts, part, '|')) {
      const auto eq = part.find('=');
      f[part.substr(0, eq)] = part.substr(eq + 1);
    }
    records.push_back(std::move(f));
  }
  return records;
}

void copyInto(const fs::path& from, const fs::path& folder) {
  fs::create_directories(folder);
  fs::copy_file(from, folder / from.filename(), fs::copy_options::overwrite_existing);
}

// Receives every record of a file as the operator pressing "接收" would.
void receiveAll(ReceiptAudit& audit) {
  while (!audit.finished()) {
    const AuditedRecord& shown = audit.show();
    ASSERT_TRUE(shown.lines.empty()) << shown.draft.id << ": " << shown.lines.front();
    ASSERT_TRUE(shown.eligible) << shown.draft.id;
    const ReceiptOutcome out = audit.accept(ReceiptMoment{text::Date{2026, 5, 6}, "10:00:00"});
    ASSERT_EQ(out.kind, ReceiptOutcome::Kind::Received) << out.failure;
  }
}

// Fields the receipt writes itself, which the entry never does.
const std::vector<std::string> kReceiptFields = {"CODE", "SUBCOMP", "USERID",
                                                 "RCVDATE", "RCVTIME", "PRINTID"};

class ThreeInstallations : public testing::ReceiptTest {
 protected:
  ThreeInstallations() {
    // The district: its departments and one initial committee.
    department("810001", "东城区卫生局");
    department("810003", "东城区建设局");
    committee("401", "建设初评会", "302", 4);
    // The new department's installation starts as a level-1 unit; its
    // clerk 5 receives. The basic unit's clerk 3 enters.
    setOwnUnit(dept, "810");
    deptState.mycompcode = "810";
    deptState.usercode = "5";
    basicState.mycompcode = "810003001";
    basicState.usercode = "3";
  }
  static void setOwnUnit(Installation& inst, const std::string& code) {
    admin::OwnUnitStore(inst.places(), data::FolderSettings{}).rewrite({code, "", "", "", ""});
  }

  Installation dept, basic;
  data::LoginState deptState, basicState;
};

TEST_F(ThreeInstallations, TheTypedApplicantReachesTheDistrictExactly) {
  if (!fs::exists(lanshan::testing::kSystemPython)) GTEST_SKIP() << "no system Python";

  // The district distributes; the new installation receives from its A and
  // chooses its own unit.
  ASSERT_TRUE(admin::UnitDistribution(inst.places(), state.folders, "810")
                  .distribute(ExchangePlace::Email)
                  .done);
  for (const char* f : {"SUBCOMP.DBF", "FIRSTGRP.DBF", "POINTER.DBF"})
    copyInto(inst.root() / "EMAIL" / f, dept.root() / "A");
  const auto units = admin::UnitListMover(dept.places(), deptState.folders, deptState.mycompcode)
                         .receive(ExchangePlace::DriveA);
  ASSERT_EQ(units.kind, admin::ReceiptOutcome::Kind::Received) << units.messages.front();
  EXPECT_EQ(units.ownUnitCode, "810001");
  EXPECT_TRUE(units.committees);
  setOwnUnit(dept, "810003");
  deptState.mycompcode = "810003";

  // The basic unit's clerk enters two applicants: one with a second
  // education, a second title and a qualifier, one without.
  applicants::EntrySaveInput first = lanshan::testing::juniorApplicant();
  first.name = "欧阳修远";
  first.id = "110101198507150031";
  first.company = "东城区第三建筑工程公司";
  first.secondEducation = true;
  first.educ2 = {"2012", "01", "东岭大学", "工程管理", "04"};
  first.earlierPost = true;
  first.oproff2 = "见习技术员";
  first.total2 = "2";
  first.position = "项目副经理";
  applicants::EntrySaveInput second = lanshan::testing::juniorApplicant();
  second.name = "李娜";
  second.id = "110101199203040028";
  second.sex = false;
  second.birthdate = "1992.03.04";
  second.dage = "6";
  const applicants::Thresholds thresholds;
  const applicants::EntrySaveStore entry(basic.places(), basicState, thresholds);
  for (const auto* typed : {&first, &second}) {
    const auto saved = entry.append(*typed, 2026);
    ASSERT_EQ(saved.kind, applicants::EntrySaveOutcome::Kind::Saved)
        << saved.failure << (saved.lines.empty() ? "" : saved.lines.front());
  }
  const fs::path typedTable = basic.root() / "DBF" / "PERBASE.DBF";

  // TOFLPY2 to the basic unit's A; the medium goes to the department.
  UploadRequest up;
  up.kind = UploadKind::BasicUnit;
  up.place = ExchangePlace::DriveA;
  up.shown = UploadCandidates::load(basic.places(), basicState.folders);
  for (std::size_t i = 0; i < up.shown.size(); ++i) up.chosen.push_back(i);
  const auto sent = UpwardUpload(basic.places(), basicState.folders, basicState.mycompcode)
                        .run(up, [](const std::string&) { return true; });
  ASSERT_EQ(sent.kind, UploadOutcome::Kind::Written) << sent.message;
  copyInto(basic.root() / "A" / "PER000.DBF", dept.root() / "A");

  // The department receives both from its basic unit.
  {
    ReceiptAudit audit(dept.places(), deptState, "NONE", dept.root() / "A" / "PER000.DBF");
    audit.setCurrentYear(2026);
    ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
    ASSERT_EQ(audit.total(), 2u);
    receiveAll(audit);
  }

  // The first applicant's photo is in the department's library; TOFLPY1
  // sends both up by mail, with the photo.
  const data::Photo deptPhoto =
      data::PhotoLookup::find(dept.places(), deptState.folders, first.id, first.name);
  ASSERT_TRUE(deptPhoto.path);
  fs::create_directories(deptPhoto.path->parent_path());
  const std::string picture = "\xff\xd8\xff\xe0 a photo of 欧阳修远 \xff\xd9";
  std::ofstream(*deptPhoto.path, std::ios::binary) << picture;
  up.kind = UploadKind::Department;
  up.place = ExchangePlace::Email;
  up.shown = UploadCandidates::load(dept.places(), deptState.folders);
  up.chosen.clear();
  for (std::size_t i = 0; i < up.shown.size(); ++i) up.chosen.push_back(i);
  const auto reported = UpwardUpload(dept.places(), deptState.folders, deptState.mycompcode)
                            .run(up, [](const std::string&) { return true; });
  ASSERT_EQ(reported.kind, UploadOutcome::Kind::Written) << reported.message;
  EXPECT_EQ(reported.personFile, "P810003.DBF");
  EXPECT_EQ(reported.photos, 1u);
  ASSERT_TRUE(reported.photoFolder);

  // At the district: the files in A, the photos in its library.
  copyInto(dept.root() / "EMAIL" / "P810003.DBF", inst.root() / "A");
  copyInto(dept.root() / "EMAIL" / "C810003.DBF", inst.root() / "A");
  const data::Photo districtPhoto =
      data::PhotoLookup::find(inst.places(), state.folders, first.id, first.name);
  ASSERT_TRUE(districtPhoto.path);
  for (const auto& e : fs::directory_iterator(*reported.photoFolder))
    copyInto(e.path(), districtPhoto.path->parent_path());

  const DepartmentScan scan = ReceiveLocator(inst.places(), state, ExchangePlace::DriveA).departments();
  ASSERT_EQ(scan.found.size(), 1u);
  EXPECT_EQ(scan.found[0].code, "810003");
  {
    ReceiptAudit audit(inst.places(), state, scan.found[0].code, scan.found[0].received.file.path);
    audit.setCurrentYear(2026);
    ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
    ASSERT_EQ(audit.total(), 2u);
    std::vector<std::string> photos;
    while (!audit.finished()) {
      const AuditedRecord& shown = audit.show();
      ASSERT_TRUE(shown.lines.empty()) << shown.draft.id << ": " << shown.lines.front();
      if (shown.photo) {
        std::ifstream in(*shown.photo, std::ios::binary);
        photos.push_back(shown.draft.id + ":" + std::string(std::istreambuf_iterator<char>(in), {}));
      }
      ASSERT_EQ(audit.accept(ReceiptMoment{text::Date{2026, 5, 7}, "11:00:00"}).kind,
                ReceiptOutcome::Kind::Received);
    }
    EXPECT_EQ(photos, std::vector<std::string>{first.id + ":" + picture})
        << "the photo came up with its applicant, byte for byte";
  }

  // What the basic unit's clerk entered, and what the district holds.
  const auto typed = readByDbfread(typedTable);
  const auto held = readByDbfread(inst.root() / "DBF" / "PERBASE.DBF");
  ASSERT_EQ(typed.size(), 2u);
  ASSERT_EQ(held.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // The district's records come in the upload's order (INDEXSTR); match by ID.
    const auto same = std::find_if(held.begin(), held.end(), [&](const Fields& f) {
      return f.at("ID") == typed[i].at("ID");
    });
    ASSERT_NE(same, held.end()) << typed[i].at("ID");
    ASSERT_EQ(same->size(), typed[i].size());
    for (const auto& [field, value] : typed[i]) {
      if (std::find(kReceiptFields.begin(), kReceiptFields.end(), field) != kReceiptFields.end())
        continue;
      // Without a second education the receipt writes GRADDATE2 as "." alone
      // (the entry keeps the year box there).
      const bool secondEducation = typed[i].at("EDUC2") != "";
      if (field == "GRADDATE2" && !secondEducation)
        EXPECT_EQ(same->at(field), ".") << typed[i].at("ID");
      else
        EXPECT_EQ(same->at(field), value) << typed[i].at("ID") << " " << field;
    }
    EXPECT_EQ(same->at("SUBCOMP"), "003") << "the sending department";
    EXPECT_EQ(same->at("USERID"), "7");
    EXPECT_EQ(same->at("RCVDATE"), "2026-05-07");
  }
  // What was typed, as dbfread reads it in the district's table.
  const auto byId = [&](const std::string& id) {
    return *std::find_if(held.begin(), held.end(), [&](const Fields& f) { return f.at("ID") == id; });
  };
  const Fields a = byId(first.id);
  EXPECT_EQ(a.at("NAME"), "欧阳修远");
  EXPECT_EQ(a.at("COMPANY"), "东城区第三建筑工程公司");
  EXPECT_EQ(a.at("GRADDATE2"), "2012.01");
  EXPECT_EQ(a.at("COLLEGE2"), "东岭大学");
  EXPECT_EQ(a.at("OPROFF2"), "见习技术员");
  EXPECT_EQ(a.at("TOTAL2"), "2");
  EXPECT_EQ(a.at("POSITION"), "项目副经理");
  const Fields b = byId(second.id);
  EXPECT_EQ(b.at("NAME"), "李娜");
  EXPECT_EQ(b.at("SEX"), "False");
  EXPECT_EQ(b.at("BIRTHDATE"), "1992.03.04");
  EXPECT_EQ(b.at("DAGE"), "6");
}

}  // namespace
}  // namespace lanshan::exchange
