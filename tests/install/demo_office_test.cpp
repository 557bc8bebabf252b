// The demo office as the kit makes it: every applicant is one the entry's
// save would take (except those marked in the source as refused, each for
// its reason), with the codes its lists offer and a right ID; the users log
// in with their rights; the counters follow the numbers issued; the photos
// belong to applicants; other programs read every table.
#include <gtest/gtest.h>

#include <QImageReader>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "admin/login_rules.h"
#include "admin/password_hash.h"
#include "applicants/applicant_form_rules.h"
#include "applicants/eligibility.h"
#include "applicants/eligibility_loader.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "applicants/entry_save_store.h"
#include "data/applicant_draft.h"
#include "data/applicant_record.h"
#include "data/code_lists.h"
#include "evaluation/vote_rule.h"
#include "data/code_names.h"
#include "data/initial_committee_tables.h"
#include "data/login_state.h"
#include "data/perbase.h"
#include "data/photo_lookup.h"
#include "kit/user_source.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/strings.h"

namespace fs = std::filesystem;

namespace lanshan::kit {
namespace {

using applicants::EntrySave;
using applicants::EntrySaveInput;
using table::Record;
using table::Table;

// LANSHAN_SOURCE_DIR comes from the build, so the tests can hold the installed tables against the
// text sources in the tree.
const fs::path kSourceDir(LANSHAN_SOURCE_DIR);
const fs::path kPerbaseSource = kSourceDir / "install/demo/DBF/PERBASE.txt";
const fs::path kPhotoList = kSourceDir / "install/pictures/demo-photos.txt";
const char* const kPython = "/usr/bin/python3";

// Reads in binary mode, so line ends come back unchanged and two files can be compared byte for
// byte. A file that can't be opened gives an empty string, not an error.
std::string readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A newline at the end of the text adds no empty last line, and a last line without a newline
// still counts. An empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Starts with one empty part so that out.back() is valid from the first character. Empty parts are
// kept: "a||b" gives three parts and an empty line gives one.
std::vector<std::string> split(const std::string& line, char sep) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == sep)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Sends the error output into the same pipe, so a failing command's message ends up in the
// returned text. When the pipe can't be opened, *status stays as the caller set it, which is why
// the callers start with -1.
std::string run(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (const auto n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  *status = ::pclose(pipe);
  return out;
}

// Single quotes keep the shell from splitting a path at spaces or expanding it. The path itself
// must not hold a single quote.
std::string quote(const fs::path& p) { return "'" + p.string() + "'"; }

// GB 11643: the 17 digits weighted, the sum modulo 11 picks the check character.
char checkCharacter(const std::string& first17) {
  // Counting i from 0, each weight is 2 to the power (17 - i) modulo 11: the last is 2, the one
  // before it 4, then 8, then 16 mod 11 = 5.
  static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  // Expects at least 17 characters, all digits. Further ones are not read, so a full 18-character
  // ID can be passed as well.
  for (int i = 0; i < 17; ++i) sum += (first17[i] - '0') * weights[i];
  return "10X98765432"[sum % 11];
}

// The applicants that the source marks as refused: the line above each
// row, "# refused ID KEY: why".
std::map<std::string, std::string> refusedApplicants() {
  std::map<std::string, std::string> out;
  // Marks count only after the line ROWS, so the same words in the head of the source are not
  // taken for one.
  bool rows = false;
  for (const auto& line : lines(readAll(kPerbaseSource))) {
    if (line == "ROWS") rows = true;
    const std::string mark = "# refused ";
    // rfind with position 0 tests whether the line starts with the mark.
    if (!rows || line.rfind(mark, 0) != 0) continue;
    const std::string rest = line.substr(mark.size());
    const auto space = rest.find(' ');
    // The key ends at a colon followed by a space, so a key like "error:text" keeps its own colon.
    // For "# refused 42 age: too old" the rest is "42 age: too old", the space is at 2, the colon
    // at 6, and "42" maps to "age".
    const auto colon = rest.find(": ");
    // A line that doesn't have this form is passed over. Its applicant then counts as unmarked and
    // has to pass the save. The last condition also keeps the length in the next statement from
    // going below zero.
    if (space == std::string::npos || colon == std::string::npos || colon < space) continue;
    out[rest.substr(0, space)] = rest.substr(space + 1, colon - space - 1);
  }
  return out;
}

// What the form showed and held when it saved the stored applicant: the
// draft of the record, with the second year box as it stood (the save
// writes it into GRADDATE2 also without a second education).
EntrySaveInput inputOf(const Record& r) {
  auto in = data::ApplicantDraft::fromRecord(r);
  if (!in.secondEducation) {
    const std::string date = r.text("GRADDATE2");
    // "2005.07" and "2005/07" both give "2005", a lone "." gives an empty year, and a text without
    // either separator is taken whole.
    in.educ2.year = date.substr(0, date.find_first_of("./"));
  }
  return in;
}

bool offers(const data::CodeList& list, const std::string& code) {
  return list.indexOfCode(code).has_value();
}

// The installation is made once and shared by all tests of the suite, so a test that changed a
// table would change what the later ones see. Tests that need their own state should make their
// own installation.
class DemoOffice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The hash cost is a setting of the whole process. It is lowered before the installation is
    // made, so hashing from here until the teardown runs at the least cost.
    admin::setHashCost(admin::minimumHashCost());
    office_ = std::make_unique<testing::Installation>(testing::Installation::Tables::Demo);
  }
  // Removes the installation while the process is still running normally, and puts back the
  // interactive cost for suites that run after this one.
  static void TearDownTestSuite() {
    office_.reset();
    admin::setHashCost(admin::interactiveHashCost());
  }

  // Valid only between SetUpTestSuite and TearDownTestSuite; outside them the pointer is null.
  static testing::Installation& office() { return *office_; }
  static Table open(std::string_view logical) { return Table::open(office().path(logical)); }
  // Opens the table anew at each call and copies the records, so the result outlives the table.
  // The order is that of forEach, which the bag number test relies on.
  static std::vector<Record> applicants() {
    std::vector<Record> out;
    open(".\\DBF\\PERBASE.DBF").forEach([&](const Record& r) { out.push_back(r); });
    return out;
  }
  // Sets only the unit's code, from DEPART in record 1 of COMPANY.DBF; the rest of the state keeps
  // its defaults.
  static data::LoginState stateOfTheOffice() {
    data::LoginState state;
    state.mycompcode = text::trim(open(".\\CODE\\COMPANY.DBF").read(1).text("DEPART"));
    return state;
  }

  static std::unique_ptr<testing::Installation> office_;
};
// The static member is only declared in the class and needs this one definition. It holds null
// until the suite is set up.
std::unique_ptr<testing::Installation> DemoOffice::office_;

TEST_F(DemoOffice, IsADistrictWithItsDepartmentsBelowIt) {
  const auto unit = admin::lookUpOwnUnit(admin::loginFiles(data::FolderSettings{}, office().places()));
  EXPECT_EQ(unit.code, "810");
  EXPECT_EQ(text::trim(unit.name), "西郊区人事局");
  EXPECT_FALSE(unit.notice.has_value());
  const auto subcomp = open(".\\CODE\\SUBCOMP.DBF");
  // Stops here when the departments are missing, since the checks per row below would pass on an
  // empty table.
  ASSERT_GE(subcomp.recordCount(), 3u);
  std::set<std::string> ownParts;
  subcomp.forEach([&](const Record& r) {
    const std::string code = r.text("CODE");
    EXPECT_EQ(code.size(), 6u) << code;
    EXPECT_EQ(code.substr(0, 3), "810") << code;
    EXPECT_NE(code.substr(3), "000") << code;
    // The part after the unit's three characters must be unique, because receipt stores it alone
    // as the sender in SUBCOMP. A second 810001 would make insert report false.
    EXPECT_TRUE(ownParts.insert(code.substr(3)).second) << code << " twice";
    EXPECT_FALSE(r.text("NAME").empty());
  });
}

TEST_F(DemoOffice, EveryApplicantPassesTheEntrysSaveExceptTheMarkedOnes) {
  const auto refused = refusedApplicants();
  // Without this, a source that could not be read would look like one without marks, and the
  // refused applicants would be reported as faulty rows.
  ASSERT_GE(refused.size(), 4u) << "the source marks the refused applicants";
  const auto state = stateOfTheOffice();
  const auto thresholds = applicants::loadThresholds(open(".\\CODE\\CHECK.DBF"));
  const applicants::EntrySaveStore store(office().places(), state, thresholds);
  const auto perbase = open(".\\DBF\\PERBASE.DBF");
  // The rules are judged for the year in which the test runs, not for a fixed one. Applicants near
  // an age or service limit can change sides when the year turns.
  const int year = text::today().year;
  // The unit is a parameter because the "age" case below asks the same question for another unit.
  // The check type follows from the title applied for.
  const auto eligible = [&](const EntrySaveInput& in, const std::string& unit) {
    return applicants::isEligible(EntrySave::eligibility(in, store.checkType(in.nproffcode), unit, year), thresholds);
  };

  std::size_t accepted = 0;
  std::set<std::string> seenRefused;
  for (const auto& r : applicants()) {
    const auto in = inputOf(r);
    SCOPED_TRACE(in.id + " " + in.name);
    // The applicant is in the table already under this ID, so the record number goes along to tell
    // their own row from a second one with the same ID.
    const applicants::EntrySaveSetting setting{state.mycompcode, year,
                                               data::Perbase::idTaken(perbase, in.id, r.recno())};
    const auto lines = EntrySave::errors(in, setting);
    const auto mark = refused.find(in.id);
    // An unmarked applicant has to pass both parts: no error lines from the form and a yes from
    // the eligibility rule.
    if (mark == refused.end()) {
      EXPECT_TRUE(lines.empty()) << EntrySave::joined(lines);
      EXPECT_TRUE(eligible(in, state.mycompcode));
      ++accepted;
      continue;
    }
    seenRefused.insert(in.id);
    const std::string& key = mark->second;
    // A key "error:TEXT" means the form itself refuses. The whole list must be that one line, so a
    // second error fails too, and the eligibility rule is not asked.
    if (key.rfind("error:", 0) == 0) {
      EXPECT_EQ(lines, std::vector<std::string>{key.substr(6)});
      continue;
    }
    // Refused by the rule alone, and taken once the reason is mended.
    EXPECT_TRUE(lines.empty()) << EntrySave::joined(lines);
    EXPECT_FALSE(eligible(in, state.mycompcode));
    // Each reason below changes just the value it names in a copy. If the applicant then passes,
    // that value was the only obstacle.
    auto mended = in;
    std::string unit = state.mycompcode;
    if (key == "age") {
      unit = "724";  // the installations of unit 724 know no age limit
    } else if (key == "basic-competence") {
      mended.pass = "1";
    } else if (key == "no-excellent") {
      mended.excellent = "1";  // one 称职 becomes 优秀: still five ratings
      // The rating moved to excellent is taken off here: "5" becomes "4". The floor of 0 keeps an
      // empty or zero count from turning negative.
      mended.good = std::to_string(std::max(0, applicants::wholeNumber(in.good) - 1));
    } else if (key == "years-in-post") {
      mended.total1 = std::to_string(applicants::wholeNumber(in.total1) + 10);
    } else {
      // A new key in the source needs a branch here; without one the mended check would run on an
      // unchanged applicant.
      ADD_FAILURE() << "unknown reason " << key;
      continue;
    }
    EXPECT_TRUE(eligible(mended, unit)) << "refused for another reason than " << key;
  }
  // Only marked IDs enter seenRefused, so equal sizes mean that every marked one was met.
  EXPECT_EQ(seenRefused.size(), refused.size()) << "a marked ID is not in the table";
  EXPECT_GE(accepted, 200u);
}

TEST_F(DemoOffice, EachApplicantIsStoredAsTheSaveOrTheReceiptWritesIt) {
  const auto perbase = open(".\\DBF\\PERBASE.DBF");
  const auto& entryFields = data::Perbase::entryFields();
  const std::set<std::string> receiptFields{"USERID", "RCVDATE", "RCVTIME", "PRINTID", "SUBCOMP", "CODE"};
  // Both the entry and the receipt write PRINTID, so the blank check skips it for everyone and its
  // value is checked further down: false after the entry, true after the receipt.
  const std::string printid = "PRINTID";
  // The results the district maintains itself (checked by the test below).
  const std::set<std::string> resultFields{"DBRESULT", "DBINPUT", "DBCHECK",
                                           "PGRESULT", "PGINPUT", "PGCHECK"};
  const std::set<std::string> voteFields{"PWNO",     "PASSNO",  "FAILNO", "NONENO",
                                         "TPRESULT", "TPINPUT", "TPCHECK"};
  const std::set<std::string> documentFields{"ZC_FILENO", "ZC_FDATE", "ZC_FID", "ZC_MID"};
  std::size_t entered = 0, received = 0;
  for (const auto& stored : applicants()) {
    SCOPED_TRACE(stored.text("ID"));
    // Starts from a blank record of the same table and lets the entry's own code fill it.
    // Comparing raw contents also catches a difference in padding that trimmed texts would hide.
    auto composed = perbase.blank();
    EntrySave::compose(composed, inputOf(stored), '.');
    for (const auto& field : entryFields) EXPECT_EQ(composed.raw(field), stored.raw(field)) << field;
    // A filled USERID is what tells a received applicant from one that was only entered.
    const bool wasReceived = !stored.text("USERID").empty();
    // An applicant voted on carries counts that add up and the result of the
    // two-thirds rule; a passed one its audited vote and, once issued, its
    // document: a document only a passed one.
    const bool voted = !stored.text("TPINPUT").empty();
    const bool passed = stored.text("TPRESULT") == "1";
    if (voted) {
      const evaluation::VoteCounts counts{
          static_cast<int>(stored.number("PWNO")), static_cast<int>(stored.number("PASSNO")),
          static_cast<int>(stored.number("FAILNO")), static_cast<int>(stored.number("NONENO"))};
      EXPECT_TRUE(counts.addsUp());
      EXPECT_EQ(stored.text("TPRESULT"), evaluation::VoteRule::result(counts));
    }
    if (passed) {
      EXPECT_TRUE(voted);
      EXPECT_FALSE(stored.text("TPCHECK").empty());
    }
    // Every field that no rule below accounts for must be blank. A field newly added to the table
    // and filled in the demo therefore fails here until it is put into one of the sets.
    for (const auto& f : stored.fields()) {
      const std::string name = f.name;
      if (std::find(entryFields.begin(), entryFields.end(), name) != entryFields.end()) continue;
      if (wasReceived && receiptFields.count(name)) continue;
      if (name == printid) continue;
      if (resultFields.count(name)) continue;
      if (voted && voteFields.count(name)) continue;
      if (passed && documentFields.count(name)) continue;
      EXPECT_TRUE(stored.isBlank(name)) << name << " is written by neither the entry nor the receipt";
    }
    if (!wasReceived) {
      EXPECT_EQ(stored.logical("PRINTID"), false) << "the entry stores PRINTID false";
      ++entered;
      continue;
    }
    ++received;
    // A default Date stands for a blank field, so a received applicant must have a real date of
    // receipt.
    EXPECT_NE(stored.date("RCVDATE"), text::Date{});
    EXPECT_TRUE(stored.date("RCVDATE") <= text::today());
    const std::string time = stored.text("RCVTIME");
    // Has to stop the test on a wrong length, because the next check reads positions 2 and 5. Only
    // the length and the two colons are checked, not the range of the hours or minutes.
    ASSERT_EQ(time.size(), 8u);
    EXPECT_TRUE(time[2] == ':' && time[5] == ':') << time;
    EXPECT_EQ(stored.logical("PRINTID"), true);
    // Without a second education the receipt writes "." alone.
    if (!data::ApplicantRecord::hasSecondEducation(stored)) {
      EXPECT_EQ(stored.text("GRADDATE2"), ".");
    }
  }
  EXPECT_GT(entered, 50u);
  EXPECT_GT(received, 50u);
}

// Results stand only where the district keeps them itself (no return of
// the city brings them): tests and conclusions of the senior and
// intermediate committees that the city does not authorise; each is a
// value the navigators store, with the user who entered it and, audited
// or not, by the auditor; the others are left to be maintained.
TEST_F(DemoOffice, ResultsAreKeptForPartOfTheOwnCommittees) {
  std::size_t tests = 0, untested = 0, conclusions = 0, unreviewed = 0, audited = 0;
  for (const auto& r : applicants()) {
    SCOPED_TRACE(r.text("ID"));
    const std::string committee = r.text("SPECGRP");
    // An empty SPECGRP is no problem: reading position 0 of an empty string gives the null
    // character, which matches none of the digits.
    const bool own = (committee[0] == '1' || committee[0] == '2') && committee != "133";
    // A committee starting with 4 counts only when the applicant has a number in CODE. That allows
    // a conclusion below, but not a test result.
    const bool numberedInitial = committee[0] == '4' && !r.isBlank("CODE");
    const std::string test = r.text("DBRESULT");
    if (test.empty()) {
      EXPECT_TRUE(r.isBlank("DBINPUT") && r.isBlank("DBCHECK"));
      // The condition adds 1 or 0. Only applicants of the own committees with NOEDUC "01" count as
      // still to be tested.
      untested += own && r.text("NOEDUC") == "01";
    } else {
      EXPECT_TRUE(own) << "a test result the city's return would bring";
      EXPECT_EQ(r.text("NOEDUC"), "01");
      // A test result is either "F" or exactly four digits, so "85" would fail while "0850"
      // passes.
      EXPECT_TRUE(test == "F" || (test.size() == 4 && text::isAllDigits(test))) << test;
      EXPECT_EQ(r.text("DBINPUT"), "103");
      // The audit may be open, but when it is done it carries another user than the 103 who
      // entered the result.
      EXPECT_TRUE(r.isBlank("DBCHECK") || r.text("DBCHECK") == "104");
      // Tests and conclusions share this counter, so an applicant with both audited adds 2.
      audited += !r.isBlank("DBCHECK");
      ++tests;
    }
    const std::string conclusion = r.text("PGRESULT");
    if (conclusion.empty()) {
      EXPECT_TRUE(r.isBlank("PGINPUT") && r.isBlank("PGCHECK"));
      unreviewed += own && r.text("CLASS") == "04";
    } else {
      EXPECT_TRUE(own || numberedInitial);
      EXPECT_EQ(r.text("CLASS"), "04");
      EXPECT_TRUE(conclusion == "1" || conclusion == "2") << conclusion;
      EXPECT_EQ(r.text("PGINPUT"), "103");
      EXPECT_TRUE(r.isBlank("PGCHECK") || r.text("PGCHECK") == "104");
      audited += !r.isBlank("PGCHECK");
      ++conclusions;
    }
  }
  // The lower limits work in both directions: some results must exist to be shown, and some must
  // be open so that there is work left for the user.
  EXPECT_GE(tests, 3u);
  EXPECT_GE(untested, 3u) << "test takers left to maintain";
  EXPECT_GE(conclusions, 2u);
  EXPECT_GE(unreviewed, 2u) << "conclusions left to maintain";
  EXPECT_GE(audited, 2u);
}

TEST_F(DemoOffice, EveryCodeIsOneTheEntrysListsOffer) {
  const auto specgrp = open(".\\CODE\\SPECGRP.DBF");
  const auto pointer = open(".\\CODE\\POINTER.DBF");
  const auto firstgrp = open(".\\CODE\\FIRSTGRP.DBF");
  const auto proff = open(".\\CODE\\PROFF.DBF");
  const auto spefield = open(".\\CODE\\SPEFIELD.DBF");
  // Lists that are the same for everyone are loaded once. Those that depend on level, committee,
  // title or age are built inside the loop.
  const auto owners = data::CodeLists::load(open(".\\CODE\\OWNER.DBF"));
  const auto levels = data::CodeLists::load(open(".\\CODE\\LEVEL.DBF"));
  const auto classes = data::CodeLists::load(open(".\\CODE\\CLASS.DBF"));
  const auto educations = data::CodeLists::load(open(".\\CODE\\EDUC.DBF"));
  const auto noans = data::CodeLists::load(open(".\\CODE\\NOANS.DBF"));
  const auto languages = data::CodeLists::languages(open(".\\CODE\\ENGLISH.DBF"));
  const auto computers = data::CodeLists::computers(open(".\\CODE\\COMPUTER.DBF"));
  const auto courses = data::CodeLists::courses(open(".\\CODE\\2021中职专业表.DBF"));
  const auto proff1 = open(".\\CODE\\PROFF1.DBF");
  const std::string unit = stateOfTheOffice().mycompcode;
  const int year = text::today().year;
  using Rules = applicants::ApplicantFormRules;

  std::set<std::string> levelsSeen, classesSeen, initialSeen;
  for (const auto& r : applicants()) {
    const auto in = inputOf(r);
    SCOPED_TRACE(in.id + " " + in.name);
    levelsSeen.insert(in.levelcode);
    classesSeen.insert(in.classcode);
    EXPECT_TRUE(offers(owners, in.ownercode)) << in.ownercode;
    EXPECT_TRUE(offers(levels, in.levelcode)) << in.levelcode;
    EXPECT_TRUE(offers(classes, in.classcode)) << in.classcode;
    EXPECT_TRUE(offers(data::CodeLists::committees(specgrp, in.levelcode, &pointer), in.specgrpcode))
        << "committee " << in.specgrpcode << " at level " << in.levelcode;
    EXPECT_TRUE(offers(educations, in.educ1.code)) << in.educ1.code;
    if (in.secondEducation) {
      EXPECT_TRUE(offers(educations, in.educ2.code)) << in.educ2.code;
    }

    const bool initial = Rules::initialCommittee(in.specgrpcode);
    if (initial) initialSeen.insert(in.specgrpcode);
    // An initial committee gathers several sub-committees, so its titles are found through
    // FIRSTGRP; any other committee has its titles directly from SPECGRP.
    const auto titles = initial ? data::CodeLists::initialCommitteeTitles(firstgrp, specgrp, proff, in.specgrpcode)
                                : data::CodeLists::titles(specgrp, proff, in.specgrpcode);
    EXPECT_TRUE(offers(titles, in.nproffcode)) << "title " << in.nproffcode << " of " << in.specgrpcode;
    if (in.secondTitle) {
      EXPECT_TRUE(offers(data::CodeLists::secondTitles(proff1, in.nproffcode), in.nproff1code)) << in.nproff1code;
    }

    const std::string committeeName = data::CodeNames::committee(specgrp, &pointer, in.specgrpcode);
    // Asks the form's own rule which list it would show, then looks for the stored code in that
    // list, so each applicant is checked against the source that applies to them.
    switch (Rules::specialtySource(in.specgrpcode, committeeName)) {
      case applicants::SpecialtySource::InitialCommittee:
        EXPECT_TRUE(offers(data::CodeLists::initialCommitteeSpecialties(firstgrp, specgrp, spefield, in.specgrpcode),
                           in.dspeccode))
            << in.dspeccode;
        break;
      case applicants::SpecialtySource::Range:
        EXPECT_TRUE(offers(data::CodeLists::specialties(specgrp, spefield, in.specgrpcode), in.dspeccode))
            << in.dspeccode;
        break;
      case applicants::SpecialtySource::Stage: {
        // Stops before the first character is read; an empty stage could not be compared with
        // anything.
        ASSERT_FALSE(in.dspec_1.empty()) << "a school teacher without a teaching stage";
        const char stage = in.dspec_1[0];
        // The code alone is not enough: the same row must also fit the teaching stage, as the form
        // filters on both.
        const auto fits = spefield.locate([&](const Record& s) {
          return text::trim(s.text("CODE")) == in.dspeccode && Rules::fitsStage(s.text("XUEDUAN"), stage);
        });
        EXPECT_TRUE(fits.has_value()) << in.dspeccode << " at stage " << stage;
        break;
      }
      // Every applicant must end up with some specialty list, so this case is itself a failure.
      case applicants::SpecialtySource::None: ADD_FAILURE() << "no specialty list at " << in.specgrpcode; break;
    }
    if (in.dspeccode == "581") {
      EXPECT_TRUE(in.dspec_1 == "1" || in.dspec_1 == "2") << in.dspec_1;
    }
    // For this specialty dspec_1 holds the course as the list displays it, code and name joined by
    // courseText. The texts are compared instead of looking up a code.
    if (in.dspeccode == "432") {
      bool found = false;
      for (std::size_t i = 0; i < courses.size(); ++i)
        found = found || in.dspec_1 == data::CodeLists::courseText(courses.codeAt(i), courses.nameAt(i));
      EXPECT_TRUE(found) << in.dspec_1;
    }

    const auto id = applicants::EntryChecks::readId(in.id);
    // Only the years are subtracted: someone born in 1980 counts as 45 throughout 2025, whatever
    // the birthday.
    const int age = year - id.birthYear;
    // Type "05" may leave both results empty. As soon as one of them is filled, both are checked
    // against their lists.
    const bool noResults = in.classcode == "05" && in.englishcode.empty() && in.computercode.empty();
    if (!noResults) {
      // Whether the list includes the exemption by age depends on sex, age and unit, so it is made
      // for each applicant. An exemption code outside its conditions is then not found.
      const auto language = Rules::resultList(
          languages, applicants::EntryChecks::languageAgeExemptionOffered(id.male, age, unit));
      const auto computer = Rules::resultList(
          computers, applicants::EntryChecks::computerAgeExemptionOffered(id.male, age, unit));
      EXPECT_TRUE(offers(language, in.englishcode)) << "foreign language " << in.englishcode;
      EXPECT_TRUE(offers(computer, in.computercode)) << "computer " << in.computercode;
    }
    EXPECT_TRUE(offers(Rules::abilityTest(noans, in.classcode, "").list, in.noeduccode))
        << "ability test " << in.noeduccode << " with type " << in.classcode;
  }
  // Compares the whole set, so a missing level fails as much as an unexpected one.
  EXPECT_EQ(levelsSeen, (std::set<std::string>{"01", "02", "03"}));
  EXPECT_GE(classesSeen.size(), 5u);
  EXPECT_EQ(initialSeen.size(), 5u) << "applicants for every initial committee";
}

TEST_F(DemoOffice, EveryIdIsEighteenCharactersWithTheRightCheckDigit) {
  std::set<std::string> ids;
  for (const auto& r : applicants()) {
    const std::string id = r.text("ID");
    // Stops on a wrong length, because the checks below read up to position 17.
    ASSERT_EQ(id.size(), 18u) << id;
    // isdigit must not be given a negative value, hence unsigned char.
    EXPECT_TRUE(std::all_of(id.begin(), id.begin() + 17, [](unsigned char c) { return std::isdigit(c); })) << id;
    EXPECT_EQ(id[17], checkCharacter(id)) << id;
    EXPECT_TRUE(ids.insert(id).second) << id << " twice";
  }
  // The check itself: two IDs whose check characters are known.
  EXPECT_EQ(checkCharacter("11010519491231002"), 'X');
  // The weighted sum here is 195, and 195 mod 11 = 8 picks '4'. The one before gives 167, with
  // remainder 2, which picks 'X'.
  EXPECT_EQ(checkCharacter("44052418800101001"), '4');
}

TEST_F(DemoOffice, NumbersOnReceiptFollowTheCountersOfTheInitialCommittees) {
  const auto pointer = open(".\\CODE\\POINTER.DBF");
  const auto firstgrp = open(".\\CODE\\FIRSTGRP.DBF");
  std::set<std::string> ownParts;
  // Keeps the department's part without the unit's code: 810001 is held as "001", the form in
  // which SUBCOMP names the sender.
  open(".\\CODE\\SUBCOMP.DBF").forEach([&](const Record& r) { ownParts.insert(r.text("CODE").substr(3)); });

  std::map<std::string, std::vector<int>> bags;
  std::size_t numbered = 0, unnumbered = 0;
  for (const auto& r : applicants()) {
    SCOPED_TRACE(r.text("ID"));
    const std::string sender = r.text("SUBCOMP");
    const std::string committee = r.text("SPECGRP");
    const bool fromDepartment = ownParts.count(sender) > 0;
    if (!sender.empty()) {
      EXPECT_TRUE(fromDepartment || sender == "E") << sender;
    }
    // A number is given only when both hold: the sender is one of the own departments and the
    // committee has members in FIRSTGRP. Everyone else must have a blank CODE.
    const bool numberedOnReceipt = fromDepartment && !data::InitialCommitteeTables::members(firstgrp, committee).empty();
    if (!numberedOnReceipt) {
      EXPECT_TRUE(r.isBlank("CODE"));
      ++unnumbered;
      continue;
    }
    ++numbered;
    const std::string code = r.text("CODE");
    ASSERT_EQ(code.size(), 10u) << code;
    // The number opens with the sender and the committee, three characters each, so it must agree
    // with the applicant's own fields.
    EXPECT_EQ(code.substr(0, 3), sender);
    EXPECT_EQ(code.substr(3, 3), committee);
    EXPECT_EQ(data::ApplicantRecord::committeeOfNumber(r), committee);
    // Collected in the order of the table, which the check of the counters takes as the order of
    // receipt.
    bags[committee].push_back(data::ApplicantRecord::bagNumber(r));
  }
  EXPECT_GE(numbered, 10u);
  EXPECT_GT(unnumbered, 4 * numbered);
  pointer.forEach([&](const Record& row) {
    const std::string committee = row.text("CODE");
    SCOPED_TRACE(committee);
    // A committee without numbered applicants gets an empty list here, so its counter must stand
    // at 0.
    const auto& issued = bags[committee];
    // Bag numbers 1, 2, 3… in the order of receipt, the counter at the last.
    for (std::size_t i = 0; i < issued.size(); ++i) EXPECT_EQ(issued[i], static_cast<int>(i + 1));
    EXPECT_EQ(row.number("POINTER"), static_cast<double>(issued.size()));
    EXPECT_FALSE(data::InitialCommitteeTables::members(firstgrp, committee).empty());
  });
}

TEST_F(DemoOffice, InitialCommitteesHoldJuniorSubCommitteesOnceEach) {
  const auto specgrp = open(".\\CODE\\SPECGRP.DBF");
  const auto pointer = open(".\\CODE\\POINTER.DBF");
  std::map<std::string, std::string> committeeOf;
  open(".\\CODE\\FIRSTGRP.DBF").forEach([&](const Record& r) {
    const std::string code = r.text("CODE"), sub = r.text("SUBCODE");
    EXPECT_TRUE(data::InitialCommitteeTables::isCommitteeCode(code)) << code;
    EXPECT_EQ(sub.substr(0, 1), "3") << sub;
    EXPECT_TRUE(data::CodeLists::range(specgrp, sub).has_value()) << sub;
    // emplace refuses a key it already has, so a sub-committee listed twice is reported even when
    // both rows name the same committee.
    EXPECT_TRUE(committeeOf.emplace(sub, code).second) << sub << " in two committees";
    const auto row = data::InitialCommitteeTables::pointerRow(pointer, code);
    // Inside the lambda this leaves only the current row; forEach goes on with the next. It has to
    // come before *row is used.
    ASSERT_TRUE(row.has_value()) << code << " without its counter";
    EXPECT_EQ(pointer.read(*row).text("NAME"), r.text("NAME"));
  });
  EXPECT_EQ(pointer.recordCount(), 5u);
}

TEST_F(DemoOffice, UsersLogInWithTheirRightsAndReceiptLists) {
  const auto source = UserSource::read(kSourceDir / "install/demo/users.txt", "demo/users.txt");
  ASSERT_GE(source.users().size(), 3u);
  const auto files = admin::loginFiles(data::FolderSettings{}, office().places());
  std::set<int> rightsSeen;
  for (const auto& u : source.users()) {
    SCOPED_TRACE(u.code);
    const auto check = admin::checkCredentials(files, u.code, u.password);
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.username, u.name);
    // A character added to the right password must be refused, which shows that the whole password
    // counts.
    EXPECT_FALSE(admin::checkCredentials(files, u.code, u.password + "0").accepted);
    const auto rights = admin::rightsOfUser(files.pass2, u.code);
    EXPECT_FALSE(rights.notice.has_value());
    // Right n is bit n - 1 of the number in the source: 5 is binary 101 and gives rights 1 and 3.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(rights.flags[n - 1], (u.rights >> (n - 1)) & 1) << "right " << n;
    EXPECT_EQ(fs::exists(office().path(".\\TEMP\\" + u.code + ".DBF")), (u.rights & 1) != 0)
        << "a receipt list goes with right 1";
    rightsSeen.insert(u.rights);
  }
  EXPECT_EQ(rightsSeen.size(), source.users().size()) << "every user has rights of their own";
  // 63 has all six bits set.
  EXPECT_TRUE(rightsSeen.count(63)) << "one user has every right";

  // Received applicants were received by users with right 2.
  for (const auto& r : applicants()) {
    const std::string user = r.text("USERID");
    if (user.empty()) continue;
    // Index 1 is right 2, the one needed to receive applicants.
    EXPECT_EQ(admin::rightsOfUser(files.pass2, user).flags[1], 1) << user << " received " << r.text("ID");
  }
}

TEST_F(DemoOffice, TheReadmeListsEveryUserWithPasswordAndRights) {
  const std::string readme = readAll(kSourceDir / "README.md");
  const auto source = UserSource::read(kSourceDir / "install/demo/users.txt", "demo/users.txt");
  for (const auto& u : source.users()) {
    // Backticks, spaces and bars must match the README exactly, so a change in the layout of its
    // table has to be made here too.
    const std::string row = "| `" + u.code + "` | " + u.name + " | `" + u.password + "` |";
    EXPECT_NE(readme.find(row), std::string::npos) << row;
  }
  EXPECT_NE(readme.find("| `000` | 系统管理员 | `123456` |"), std::string::npos);
}

TEST_F(DemoOffice, PhotosBelongToApplicantsOrRecognisedPersonsAndTheWalkInWhoIsNotEnteredYet) {
  // The Qt application is made before the first QImageReader is used.
  testing::qtApp();
  std::set<std::string> people;
  // ID and name are joined into one key, so a photo listed under the right ID with another name is
  // not matched.
  for (const auto& r : applicants()) people.insert(r.text("ID") + r.text("NAME"));
  Table::open(office().path(".\\DEGREE\\PERB.DBF")).forEach([&](const Record& r) {
    people.insert(r.text("ID") + r.text("NAME"));
  });
  std::size_t listed = 0, walkIns = 0;
  for (const auto& line : lines(readAll(kPhotoList))) {
    if (line.empty() || line[0] == '#') continue;
    const auto parts = split(line, '|');
    ASSERT_GE(parts.size(), 3u) << line;
    SCOPED_TRACE(line);
    ++listed;
    // The mark is an optional fourth part; a line with three parts is an ordinary person.
    const bool walkIn = parts.size() > 3 && parts[3] == "walk-in";
    walkIns += walkIn;
    // The walk-in is checked the other way round: that person must not be in either table yet.
    EXPECT_EQ(people.count(parts[0] + parts[1]), walkIn ? 0u : 1u);
    const auto photo = data::PhotoLookup::find(office().places(), data::FolderSettings{}, parts[0], parts[1]);
    // Has to stop here when there is no photo, because the path is dereferenced next.
    ASSERT_TRUE(photo.exists);
    QImageReader reader(QString::fromStdString(photo.path->string()));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(358, 441));
  }
  EXPECT_EQ(walkIns, 1u);
  EXPECT_GE(listed, 10u);
  std::size_t files = 0;
  // Counts the files in the folder itself. The loop above found a photo for each listed line, so a
  // higher number here points to one that is not listed.
  for (const auto& e : fs::directory_iterator(office().path(".\\EMAIL\\照片库\\"))) files += e.is_regular_file();
  EXPECT_EQ(files, listed) << "every photo is listed";
}

TEST_F(DemoOffice, TablesAreReadCleanlyByDbfreadAndPythonDbf) {
  if (!fs::exists(kPython)) GTEST_SKIP() << "no " << kPython;
  // Starts as a failure, so a command that could not be started is not taken for one that ended
  // well.
  int status = -1;
  const auto out = run(std::string(kPython) + " " + quote(kSourceDir / "tests/install/read_demo_tables.py") + " " +
                           quote(office().root()),
                       &status);
  ASSERT_EQ(status, 0) << out;
  std::size_t tables = 0;
  for (const auto& line : lines(out)) {
    const auto parts = split(line, '|');
    // Each line of the script's output has three parts: the table's path below the office's root,
    // the count by dbfread and the count by dbf.
    ASSERT_EQ(parts.size(), 3u) << line;
    SCOPED_TRACE(parts[0]);
    // The office's own reader gives the expected count, made into text because the script's
    // figures arrive as text.
    const auto count = std::to_string(Table::open(office().root() / parts[0]).count());
    EXPECT_EQ(parts[1], count) << "dbfread";
    EXPECT_EQ(parts[2], count) << "dbf";
    ++tables;
  }
  EXPECT_GE(tables, 25u);
}

// Stands outside the fixture because it compares source files only and needs no installation.
TEST(DemoSources, AreWhatTheGeneratorMakes) {
  if (!fs::exists(kPython)) GTEST_SKIP() << "no " << kPython;
  const testing::TempDir out;
  int status = -1;
  const auto said = run(std::string(kPython) + " " + quote(kSourceDir / "scripts/demo_data.py") + " --out " +
                            quote(out.path()),
                        &status);
  ASSERT_EQ(status, 0) << said;
  // The paths are relative and fit both places: the generator's output folder and install in the
  // source tree. A source that the generator newly makes has to be added here to be compared.
  for (const char* made : {"demo/DBF/PERBASE.txt", "demo/CODE/POINTER.txt", "pictures/demo-photos.txt",
                           "demo/A/PER810.txt", "demo/A/TEST810.txt", "demo/A/TPRE810.txt",
                           "demo/CODE/FILENO.txt", "demo/CODE/ENDDATE.txt", "demo/CODE/ZC_FDATE.txt",
                           "demo/CODE/SETFILE.txt", "demo/DEGREE/PERB.txt", "demo/DBF/ST_DATA.txt",
                           "demo/A/ST_RPT81.txt", "demo/A/ST_RPT82.txt", "demo/A/SUBCOMP.txt",
                           "demo/A/SSUBCOMP.txt", "demo/EXP/EXPERT1.txt", "demo/A/PERBRT.txt"}) {
    // Compares whole contents, so even a changed line end or a missing last newline counts as a
    // difference.
    EXPECT_EQ(readAll(out / made), readAll(kSourceDir / "install" / made))
        << made << " differs from what scripts/demo_data.py makes: run scripts/demo_data.sh";
  }
}

}  // namespace
}  // namespace lanshan::kit
