// The upward files waiting in the demo office's folder A: what a department
// and a basic unit below the demo district would send, made by their own
// upload from the sources of demo/offices.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "applicants/eligibility.h"
#include "applicants/eligibility_loader.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "applicants/entry_save_store.h"
#include "data/applicant_draft.h"
#include "data/perbase.h"
#include "exchange/upload_fixture.h"
#include "kit/table_source.h"
#include "support/temp_dir.h"
#include "text/dates.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;
using lanshan::testing::Installation;

// Read from the source tree, since the offices are no part of the installed demo.
const fs::path kOffices = fs::path(LANSHAN_SOURCE_DIR) / "install/demo/offices";

// GB 11643: the 17 digits weighted, the sum modulo 11 picks the check character.
char checkCharacter(const std::string& first17) {
  static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  // Expects 17 characters that are all digits; subtracting '0' turns each into its value before it
  // is weighted.
  for (int i = 0; i < 17; ++i) sum += (first17[static_cast<std::size_t>(i)] - '0') * weights[i];
  // The remainder is an index into the string: 0 picks '1', 2 picks 'X' and 10 picks '2'.
  return "10X98765432"[sum % 11];
}

// The applicants of an office's source, by ID.
std::map<std::string, table::Record> sourceApplicants(const std::string& office,
                                                      const lanshan::testing::TempDir& dir) {
  const auto source = kit::TableSource::read(kOffices / office / "DBF/PERBASE.txt", office);
  // Named after the office, so that several offices can share one temporary folder.
  const fs::path dbf = dir / (office + ".DBF");
  source.writeTo(dbf);
  std::map<std::string, table::Record> out;
  // emplace keeps the first record of an ID and drops a repeated one, so a source with duplicates
  // gives a map smaller than its table.
  table::Table::open(dbf).forEach([&](const table::Record& r) { out.emplace(r.text("ID"), r); });
  return out;
}

// One demo installation serves the whole suite. What a test changes in it stays for the tests that
// follow, so they should leave it as they find it.
class DemoUploads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    lanshan::testing::qtApp();
    demo_ = std::make_unique<Installation>(Installation::Tables::Demo);
  }
  // Released here rather than when static objects are destroyed at the end of the program.
  static void TearDownTestSuite() { demo_.reset(); }
  // Without an argument the path is that of folder A itself.
  static fs::path a(const std::string& file = {}) { return demo_->root() / "A" / file; }
  static table::Table open(const std::string& logical) { return table::Table::open(demo_->path(logical)); }

  static std::unique_ptr<Installation> demo_;
};
std::unique_ptr<Installation> DemoUploads::demo_;

TEST_F(DemoUploads, FolderAHoldsTheFilesOfADepartmentAndABasicUnit) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(a())) names.push_back(e.path().filename());
  // A directory iterator gives its entries in no fixed order, so they are sorted before the exact
  // comparison. That comparison fails on an extra file as well as on an absent one.
  std::sort(names.begin(), names.end());
  // Beside them lie the city's returns (demo_returns_test.cpp) and a
  // department's recognised persons (recognition_receipt_test.cpp) and its
  // post-structure report (tests/poststructure).
  EXPECT_EQ(names, (std::vector<std::string>{"810_202632093000选照片", "C810001.DBF", "P810001.DBF",
                                             "PER000.DBF", "PER810.DBF", "PERBRT.DBF", "PERBRT.FPT",
                                             "SSUBCOMP.DBF", "ST_RPT81.DBF", "ST_RPT82.DBF",
                                             "SUBCOMP.DBF", "TEST810.DBF", "TPRE810.DBF"}));
  EXPECT_FALSE(fs::exists(demo_->root() / "offices")) << "the offices are not a part of the demo";

  // The department is one the district knows.
  std::set<std::string> departments;
  open(".\\CODE\\SUBCOMP.DBF").forEach([&](const table::Record& r) { departments.insert(r.text("CODE")); });
  auto companion = table::Table::open(a("C810001.DBF"));
  // Stops the test unless there is exactly one record, because record 1 is read next.
  ASSERT_EQ(companion.count(), 1u);
  EXPECT_EQ(companion.read(1).text("DEPART"), "810001");
  EXPECT_TRUE(departments.count("810001"));

  // The photos of the department's applicants that have one.
  std::size_t photos = 0;
  // Goes from the department's photo library to the sent folder: each photo there must have
  // arrived under the same name with the same bytes.
  for (const auto& e : fs::directory_iterator(kOffices / "department/EMAIL/照片库")) {
    const fs::path sent = a("810_202632093000选照片") / e.path().filename();
    ASSERT_TRUE(fs::exists(sent)) << sent;
    EXPECT_EQ(fileBytes(sent), fileBytes(e.path()));
    ++photos;
  }
  // Without this count an empty library would pass the loop unnoticed.
  EXPECT_EQ(photos, 2u);
}

TEST_F(DemoUploads, EachFileCarriesItsOfficesApplicantsAsTheUploadWritesThem) {
  lanshan::testing::TempDir dir;
  // The first element spells out the pair type, and the bare braces of the second are converted to
  // it.
  for (const auto& [office, file] : {std::pair<std::string, std::string>{"department", "P810001.DBF"},
                                     {"basic-unit", "PER000.DBF"}}) {
    SCOPED_TRACE(office);
    const auto source = sourceApplicants(office, dir);
    auto sent = table::Table::open(a(file));
    // The source is counted by distinct ID, so a repeated ID there would show up here as a
    // difference.
    EXPECT_EQ(sent.count(), source.size());
    // Byte 28 of a DBF header holds table flags; bit 0x01 set would announce a structural index
    // beside the file.
    EXPECT_EQ(fileBytes(a(file)).at(28) & 0x01, 0);
    const auto& set = data::Perbase::entryFields();
    sent.forEach([&](const table::Record& r) {
      const auto it = source.find(r.text("ID"));
      // Leaves only the lambda for this record, before the iterator is used; the loop goes on with
      // the next record.
      ASSERT_NE(it, source.end()) << r.text("ID");
      for (const auto& f : data::Perbase::structure()) {
        // Fields of the entry set must match the source in their raw form, padding included. The
        // remaining fields must hold the empty value of their type: false, 0 or blank.
        if (std::find(set.begin(), set.end(), f.name) != set.end())
          EXPECT_EQ(r.raw(f.name), it->second.raw(f.name)) << f.name;
        else if (f.type == table::FieldType::Logical)
          EXPECT_EQ(r.logical(f.name), std::optional<bool>(false)) << f.name;
        else if (f.type == table::FieldType::Numeric)
          EXPECT_EQ(r.text(f.name), "0") << f.name;
        else
          EXPECT_TRUE(r.isBlank(f.name)) << f.name;
      }
    });
  }
}

TEST_F(DemoUploads, TheDistrictCanTakeEveryApplicantSent) {
  data::LoginState state;
  state.mycompcode = "810";
  const auto thresholds = applicants::loadThresholds(open(".\\CODE\\CHECK.DBF"));
  const applicants::EntrySaveStore store(demo_->places(), state, thresholds);
  std::set<std::string> districtIds;
  open(".\\DBF\\PERBASE.DBF").forEach([&](const table::Record& r) { districtIds.insert(r.text("ID")); });
  const int year = text::today().year;
  // Declared outside the loop over the files, so that an ID found in both the department's and the
  // basic unit's file is caught as well.
  std::set<std::string> sentIds;
  for (const char* file : {"P810001.DBF", "PER000.DBF"}) {
    table::Table::open(a(file)).forEach([&](const table::Record& r) {
      const auto in = data::ApplicantDraft::fromRecord(r);
      SCOPED_TRACE(in.id + " " + in.name);
      EXPECT_FALSE(districtIds.count(in.id)) << "an ID the district has already";
      EXPECT_TRUE(sentIds.insert(in.id).second) << "sent twice";
      const auto id = applicants::EntryChecks::readId(in.id);
      EXPECT_EQ(id.fault, applicants::IdReading::Fault::None);
      EXPECT_EQ(id.birthDate, r.text("BIRTHDATE"));
      EXPECT_EQ(id.male, r.logical("SEX").value_or(false));
      EXPECT_EQ(in.id.size(), 18u);
      EXPECT_EQ(in.id.back(), checkCharacter(in.id.substr(0, 17)));
      // Works on a copy because only the year of the second education is adjusted for the check.
      // Without a second education the year is the part of GRADDATE2 before the first '.' or '/':
      // "1998.07" gives "1998", and a text without either is taken whole.
      auto checked = in;
      if (!checked.secondEducation) {
        const std::string date = r.text("GRADDATE2");
        checked.educ2.year = date.substr(0, date.find_first_of("./"));
      }
      const applicants::EntrySaveSetting setting{state.mycompcode, year, false};
      // An applicant passes when the list of errors is empty; on failure the joined errors are
      // printed.
      EXPECT_TRUE(applicants::EntrySave::errors(checked, setting).empty())
          << applicants::EntrySave::joined(applicants::EntrySave::errors(checked, setting));
      EXPECT_TRUE(applicants::isEligible(
          applicants::EntrySave::eligibility(checked, store.checkType(checked.nproffcode),
                                             state.mycompcode, year),
          thresholds));
    });
  }
  // Five different applicants over both files; empty files would otherwise pass the loops.
  EXPECT_EQ(sentIds.size(), 5u);
}

}  // namespace
}  // namespace lanshan::exchange
