// The received file at the audit's opening: the first activation at a
// level-1 and at a level-2 receiver, files from other offices that cannot
// be received, a file in use elsewhere and a pack that fails, each leaving
// the file as it was.
#include "exchange/received_file.h"

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>

#include "exchange/receipt_audit.h"
#include "exchange/receipt_fixture.h"
#include "exchange/receive_fixture.h"
#include "support/forked.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "text/gbk.h"

namespace lanshan::exchange {
namespace {

using lanshan::testing::fileBytes;

using testing::Change;
using Kind = AuditOpening::Kind;

// The lambda keeps the pointer and not a copy of the text, so the code must outlive it, as a
// string literal does.
Change committeeOf(const char* code) {
  return [code](table::Record& r) { r.setText("SPECGRP", code); };
}

class ReceivedFileTest : public testing::ReceiptTest {
 protected:
  // Builds a new audit in audit_, dropping an earlier one, and leaves it there so that a test can
  // go on to show and refuse records after the opening.
  AuditOpening open(const std::filesystem::path& file, const std::string& sender = "NONE") {
    audit_.emplace(inst.places(), state, sender, file);
    return audit_->open();
  }
  // Reads the codes back from the file and not from the audit, so a test sees what the opening
  // left on disk.
  std::vector<std::string> committees(const std::filesystem::path& file) {
    std::vector<std::string> out;
    for (const auto& r : records(file)) out.push_back(r.text("SPECGRP"));
    return out;
  }
  std::optional<ReceiptAudit> audit_;
};

// Codes 401 and 405 go, 301 and 302 stay in their old order. The record count is taken from the
// reopened table to show that the two are physically gone and not just marked as deleted.
TEST_F(ReceivedFileTest, LevelOneUnitTakesInitialCommitteesOutOfABasicUnitsFile) {
  const auto file = received("PER000.DBF", {committeeOf("301"), committeeOf("401"),
                                            committeeOf("302"), committeeOf("405")});
  ASSERT_EQ(open(file).kind, Kind::Ready);
  EXPECT_EQ(audit_->total(), 2u);
  EXPECT_EQ(committees(file), (std::vector<std::string>{"301", "302"}));
  EXPECT_EQ(table::Table::open(file).recordCount(), 2u) << "packed: records 1 to n";
  EXPECT_EQ(audit_->show().draft.specgrpcode, "301");
}

// One receiver and one file name, with whether the first activation takes the initial committees'
// records out for that pair.
struct ReductionCase {
  const char* name;
  const char* unit;
  const char* file;
  bool reduced;
};

class ReductionCases : public testing::ReceiptTest,
                       public ::testing::WithParamInterface<ReductionCase> {};

// The file holds one record with 401 and one with 301, so the total alone tells the outcome: 1
// when reduced, 2 when not. The static reducedAt is then asked about the same unit and path and
// must agree with what open did.
TEST_P(ReductionCases, FirstActivation) {
  const ReductionCase& c = GetParam();
  state.mycompcode = c.unit;
  const auto file = received(c.file, {committeeOf("401"), committeeOf("301")});
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  ASSERT_EQ(audit.open().kind, AuditOpening::Kind::Ready);
  EXPECT_EQ(audit.total(), c.reduced ? 1u : 2u);
  EXPECT_EQ(ReceivedFile::reducedAt(c.unit, file), c.reduced);
}

// Both the unit and the file name decide. Unit 810 reduces PER000.DBF and PER810.DBF but not
// P810003.DBF, and 810003 does not reduce even PER000.DBF. The case names become test names, so
// they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Receivers, ReductionCases,
    ::testing::Values(ReductionCase{"DistrictBasicUnits", "810", "PER000.DBF", true},
                      ReductionCase{"DistrictOwnFallbackFile", "810", "PER810.DBF", true},
                      ReductionCase{"DistrictDepartmentsFileIsNeverReduced", "810",
                                    "P810003.DBF", false},
                      ReductionCase{"SixDigitsEndingInThreeNoughts", "810000", "PER000.DBF", true},
                      ReductionCase{"DepartmentKeepsThem", "810003", "PER000.DBF", false},
                      ReductionCase{"NameInLowerCase", "810", "per000.dbf", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A null change leaves a record as the fixture makes it. With record 2 marked, the pack moves the
// third applicant up to record 2, so one refusal, which steps to the next record, must bring up
// the id made for 3.
TEST_F(ReceivedFileTest, SendersDeletedRecordsArePackedAway) {
  const auto file = received("PER000.DBF", {nullptr, nullptr, nullptr});
  // The table is a temporary, closed at the end of the statement; held open, it would make the
  // opening below fail as a file in use.
  table::Table::open(file).setDeleted(2, true);
  ASSERT_EQ(open(file).kind, Kind::Ready);
  EXPECT_EQ(audit_->total(), 2u);
  EXPECT_EQ(table::Table::open(file).recordCount(), 2u);
  audit_->refuse();
  EXPECT_EQ(audit_->show().draft.id, testing::idOf(3));
}

// Both records carry codes that the reduction removes. A file left with no records has its own
// outcome, apart from Ready and Failed.
TEST_F(ReceivedFileTest, NothingLeftAfterTheReductionIsEmpty) {
  const auto file = received("PER000.DBF", {committeeOf("401"), committeeOf("402")});
  EXPECT_EQ(open(file).kind, Kind::Empty);
}

TEST_F(ReceivedFileTest, FileInUseElsewhereIsToldAndLeftAsItWas) {
  const auto file = received("PER000.DBF", {committeeOf("401"), nullptr});
  const std::string before = fileBytes(file);
  // The named variable keeps the table open until the test ends, which is what denies the audit
  // exclusive use. The 401 record would be removed by an opening that succeeded, so equal bytes
  // show that the reduction did not touch the file.
  const auto held = table::Table::open(file);
  const auto opening = open(file);
  EXPECT_EQ(opening.kind, Kind::Failed);
  EXPECT_NE(opening.message.find("“PER000.DBF”不能独占打开或整理"), std::string::npos)
      << opening.message;
  EXPECT_EQ(fileBytes(file), before);
}

// A medium the pack cannot write: the process may write nothing at or past
// the second record, so the deletion mark of that record is written and
// the pack's new file is not. The mark is taken back.
TEST_F(ReceivedFileTest, PackThatFailsLeavesTheFileAsItWas) {
  // Only the middle record is due for removal, so the opening has to mark it and then pack.
  const auto file = received("PER000.DBF", {nullptr, committeeOf("401"), nullptr});
  const std::string before = fileBytes(file);
  const std::size_t recordSize = table::Table::open(file).read(2).bytes().size();
  // Works the header's length out backwards: a file of 654 bytes with three records of 100 gives
  // 654 - 1 - 300 = 353.
  const std::size_t header = before.size() - 1 - 3 * recordSize;  // and the end-of-file mark
  const rlim_t secondRecord = header + recordSize;
  // A process without privileges cannot raise a hard limit again once it is lowered, so the limit
  // is set inside the callback given to the helper from forked.h. The outcome comes back as a
  // plain int.
  const auto codes = lanshan::testing::runTogether(1, [&](int) {
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit is a file size, hence the + 1: with a header of 353 and records of 100, the second
    // record's mark is at offset 453 and a limit of 454 still admits it. A packed file of two
    // records needs 353 + 200 + 1 = 554 bytes and cannot be completed.
    const rlimit limit{secondRecord + 1, secondRecord + 1};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ReceiptAudit audit(inst.places(), state, "NONE", file);
    return static_cast<int>(audit.open().kind);
  });
  EXPECT_EQ(codes.at(0), static_cast<int>(Kind::Failed));
  EXPECT_EQ(fileBytes(file), before);
  // Lists the folder to catch a partly written new file, which would appear as a second entry.
  std::vector<std::string> folder;
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
    folder.push_back(e.path().filename());
  EXPECT_EQ(folder, std::vector<std::string>{"PER000.DBF"}) << "nothing left beside it";
}

// Files from other offices that cannot be received as they stand: each is
// refused with a message that names the file, and stays as it was.
struct FileDamage {
  const char* name;
  // Gets the structure of PERBASE.DBF and returns the one the file is created with; null keeps it
  // unchanged.
  std::function<table::Structure(table::Structure)> structure;
  // Alters the second record before it is appended; null leaves it as copied.
  std::function<void(table::Record&)> value;
  // A part of the message that must appear beside the file's name.
  const char* told;
};

class FileDamages : public testing::ReceiptTest,
                    public ::testing::WithParamInterface<FileDamage> {};

// Writes two applicants under the altered structure, then opens the audit and compares the file's
// bytes before and after. The inner block closes the table first, so that a refusal comes from the
// damage and not from a file in use.
TEST_P(FileDamages, AreRefusedNamingTheFile) {
  const FileDamage& d = GetParam();
  table::Structure fields = data::Perbase::structure();
  if (d.structure) fields = d.structure(fields);
  const auto file = atA("PER000.DBF");
  {
    // Each record is the junior applicant, in the fields the layout has.
    lanshan::testing::TempDir scratch;
    // The applicant is filled in a table with the full structure and then copied by matching
    // fields, because the damaged one may lack a field, such as NOEDUC.
    const auto whole = table::Table::create(scratch / "WHOLE.DBF", data::Perbase::structure());
    auto t = table::Table::create(file, fields);
    for (int n = 1; n <= 2; ++n) {
      table::Record applicant = whole.blank();
      testing::junior(applicant, n);
      auto r = t.blank();
      r.copyMatchingFields(applicant);
      if (n == 2 && d.value) d.value(r);
      t.append(r);
    }
  }
  const std::string before = fileBytes(file);
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  const auto opening = audit.open();
  EXPECT_EQ(opening.kind, AuditOpening::Kind::Failed);
  EXPECT_NE(opening.message.find("“PER000.DBF”"), std::string::npos) << opening.message;
  EXPECT_NE(opening.message.find(d.told), std::string::npos) << opening.message;
  EXPECT_EQ(fileBytes(file), before);
}

// Works on its own copy of the structure; a name that is not in it changes nothing.
table::Structure without(table::Structure s, const char* field) {
  s.erase(std::remove_if(s.begin(), s.end(), [&](const auto& f) { return f.name == field; }),
          s.end());
  return s;
}

// Replaces type, length and decimals, keeping the field's name and its place in the order.
table::Structure changed(table::Structure s, const char* field, table::FieldType type, int length,
                         int decimals = 0) {
  for (auto& f : s)
    if (f.name == field) f = {f.name, type, length, decimals};
  return s;
}

using table::FieldType;

// The cases separate two checks. DAGE as text keeps its width of 2, so only the type can be at
// fault; NAME at 6 against 8 and DAGE at 1 against 2 are told by their width.
INSTANTIATE_TEST_SUITE_P(
    Damages, FileDamages,
    ::testing::Values(
        FileDamage{"MissingField", [](auto s) { return without(s, "NOEDUC"); }, nullptr,
                   "缺少字段NOEDUC"},
        FileDamage{"TickAsText", [](auto s) { return changed(s, "SEX", FieldType::Character, 1); },
                   nullptr, "字段SEX类型不对"},
        FileDamage{"YearsAsText",
                   [](auto s) { return changed(s, "DAGE", FieldType::Character, 2); }, nullptr,
                   "字段DAGE类型不对"},
        FileDamage{"NameNarrowerThanOurs",
                   [](auto s) { return changed(s, "NAME", FieldType::Character, 6); }, nullptr,
                   "的字段NAME的宽度6窄于本系统的8"},
        FileDamage{"YearsOfOneDigit",
                   [](auto s) { return changed(s, "DAGE", FieldType::Numeric, 1); }, nullptr,
                   "的字段DAGE的宽度1窄于本系统的2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The result is dereferenced unchecked, so the text must be convertible to GBK. Each Chinese
// character used here takes two bytes, which the widths in the cases below count on.
std::string gbk(const std::string& utf8) { return *text::toGbk(utf8); }

// Another office's program (the dbf module) writes the junior applicants
// in the 35 fields, some declared otherwise than PERBASE.DBF does.
class ForeignApplicantFile : public testing::ReceiptTest {
 protected:
  using Declared = std::map<std::string, std::string>;  // field -> the module's declaration
  using Values = lanshan::testing::Values;

  // Joins the entry fields into one list such as "NAME C(8); DAGE N(2,0)". A declaration in
  // changed is taken word for word in place of our own. The single space after the name matters,
  // since writeForeignTable searches for name, space and type to decide which values are numbers.
  static std::string layout(const Declared& changed) {
    std::string out;
    for (const std::string& name : data::Perbase::entryFields()) {
      const auto it = changed.find(name);
      std::string decl;
      if (it != changed.end()) {
        decl = it->second;
      } else {
        for (const auto& f : data::Perbase::structure()) {
          if (f.name != name) continue;
          const char type = static_cast<char>(f.type);
          decl = type == 'L' ? "L"
                 : type == 'N' ? "N(" + std::to_string(f.length) + ",0)"
                               : std::string(1, type) + "(" + std::to_string(f.length) + ")";
        }
      }
      out += (out.empty() ? "" : "; ") + name + " " + decl;
    }
    return out;
  }
  // The junior applicant n as the values the module is given.
  static Values junior(int n) {
    // Declared before the table, so the table is destroyed, and its file closed, before the
    // directory object goes.
    lanshan::testing::TempDir scratch;
    const auto whole = table::Table::create(scratch / "WHOLE.DBF", data::Perbase::structure());
    table::Record r = whole.blank();
    testing::junior(r, n);
    Values v;
    // Fields with empty text are left out, so the module gets no value for them rather than an
    // empty string.
    for (const std::string& name : data::Perbase::entryFields())
      if (!r.text(name).empty()) v[name] = r.text(name);
    return v;
  }
  // PER000.DBF at A with `count` junior applicants; `second` changes the
  // values of the second.
  std::filesystem::path write(int count, const Declared& changed = {},
                              const Values& second = {}) {
    std::vector<lanshan::testing::ForeignRow> rows;
    for (int n = 1; n <= count; ++n) {
      Values v = junior(n);
      // Replaces the named values only and keeps the rest of the applicant; with a count of 1
      // these changes have no effect.
      if (n == 2)
        for (const auto& [field, value] : second) v[field] = value;
      rows.push_back({v});
    }
    const auto file = atA("PER000.DBF");
    lanshan::testing::writeForeignTable(file, "db3", layout(changed), rows);
    return file;
  }
};

// A record whose values cannot be received is shown with what is wrong
// and can only be refused; the records before and after it are received.
struct RecordDamage {
  const char* name;
  // Declares a column wider than ours where the bad value would not fit otherwise, such as NAME as
  // C(12).
  std::map<std::string, std::string> declared;
  lanshan::testing::Values values;  // given to the module for record 2
  // Null means the file stays as the module wrote it, and bytes is then ignored.
  const char* field;                // then overwritten in the file, when set
  std::string bytes;
  const char* told;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name; without it, a
  // failure would show the raw bytes of the struct.
  friend void PrintTo(const RecordDamage& d, std::ostream* os) { *os << d.name; }
};

class RecordDamages : public ForeignApplicantFile,
                      public ::testing::WithParamInterface<RecordDamage> {};

// Walks three records: the first is received, the second is refused after a vain attempt to accept
// it, the third is received. The good neighbours show that one bad record neither stops the audit
// nor shifts its position.
TEST_P(RecordDamages, AreShownAndOnlyRefused) {
  const RecordDamage& d = GetParam();
  const auto file = write(3, d.declared, d.values);
  if (d.field) lanshan::testing::overwriteField(file, 2, d.field, d.bytes);
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  ASSERT_EQ(audit.open().kind, Kind::Ready);
  ASSERT_EQ(audit.total(), 3u);

  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(audit.show().lines.empty()) << audit.show().lines.front();
  ASSERT_EQ(audit.accept(ReceiptMoment::now()).kind, ReceiptOutcome::Kind::Received);

  const AuditedRecord& bad = audit.show();
  EXPECT_TRUE(bad.malformed);
  EXPECT_FALSE(bad.eligible);
  ASSERT_EQ(bad.lines.size(), 1u);
  EXPECT_NE(bad.lines[0].find("“PER000.DBF”第2条记录的字段"), std::string::npos) << bad.lines[0];
  EXPECT_NE(bad.lines[0].find(d.told), std::string::npos) << bad.lines[0];
  EXPECT_EQ(bad.draft.id, testing::idOf(2)) << "the readable fields are shown";
  // An acceptance turned down does not move on, so the refusal below is what leads to record 3.
  EXPECT_EQ(audit.accept(ReceiptMoment::now()).kind, ReceiptOutcome::Kind::NotEligible);
  EXPECT_EQ(stored().size(), 1u) << "a malformed record is never written";
  audit.refuse();

  EXPECT_TRUE(audit.show().lines.empty());
  ASSERT_EQ(audit.accept(ReceiptMoment::now()).kind, ReceiptOutcome::Kind::Received);
  const auto kept = stored();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].text("ID"), testing::idOf(1));
  EXPECT_EQ(kept[1].text("ID"), testing::idOf(3));
}

// The first four cases are values the module can write: six characters make 12 bytes against 8,
// 2.5 is not whole, -3 fits two places but is negative, and 12 needs two digits where we have one.
// The others are put into the file afterwards as raw bytes. The control bytes are built with an
// explicit length of 3, because the leading NUL would otherwise end the string at once.
INSTANTIATE_TEST_SUITE_P(
    Damages, RecordDamages,
    ::testing::Values(
        RecordDamage{"NameWiderThanOurs", {{"NAME", "C(12)"}}, {{"NAME", "欧阳长孙无忌"}}, nullptr,
                     "", "NAME超出本系统8个字节的宽度"},
        RecordDamage{"FractionOfAYear", {{"DAGE", "N(4,1)"}}, {{"DAGE", "2.5"}}, nullptr, "",
                     "DAGE不是本系统能存放的2位整数"},
        RecordDamage{"NegativeYears", {}, {{"TOTAL1", "-3"}}, nullptr, "",
                     "TOTAL1不是本系统能存放的2位整数"},
        RecordDamage{"TooManyAppraisals", {{"EXCELLENT", "N(3,0)"}}, {{"EXCELLENT", "12"}},
                     nullptr, "", "EXCELLENT不是本系统能存放的1位整数"},
        RecordDamage{"LettersForANumber", {}, {}, "DAGE", "ab", "DAGE不是数值"},
        RecordDamage{"AnOverflowMark", {}, {}, "TOTAL2", "**", "TOTAL2不是数值"},
        RecordDamage{"BytesThatAreNotGbk", {}, {}, "COLLEGE1", "\xff\xfe\xff",
                     "COLLEGE1的内容不是有效的GBK文字"},
        RecordDamage{"ControlBytesAtTheEndOfAText", {}, {}, "COMPANY",
                     gbk("东岭市三建") + std::string("\0\x01\x02", 3), "COMPANY含有控制字符"},
        RecordDamage{"ATickThatIsNoTick", {}, {}, "FENLIU", "X", "FENLIU不是逻辑值"},
        RecordDamage{"ALineBreakInAText", {}, {}, "POSITION", gbk("班组") + "\r\n" + gbk("长"), "POSITION含有控制字符"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForeignApplicantFile, TrailingNulsOfAPaddedTextReadAsBlanks) {
  const auto file = write(2);
  const std::string company = "东岭市第三建筑工程公司";
  // Eleven characters make 22 bytes, so 18 NULs fill the field to its width of 40. Without them
  // overwriteField would pad with blanks and the case would not arise.
  lanshan::testing::overwriteField(file, 2, "COMPANY", gbk(company) + std::string(40 - 22, '\0'));
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  ASSERT_EQ(audit.open().kind, Kind::Ready);
  // Skips the first applicant, so that the record with the NULs is the only one stored and is
  // found at index 0.
  audit.refuse();
  const AuditedRecord& shown = audit.show();
  EXPECT_FALSE(shown.malformed);
  EXPECT_EQ(shown.draft.company, company);
  ASSERT_EQ(audit.accept(ReceiptMoment::now()).kind, ReceiptOutcome::Kind::Received);
  // Compares the raw field and not its text, so that the padding is seen as well: 22 bytes of name
  // and 18 blanks.
  EXPECT_EQ(stored().at(0).raw("COMPANY"), gbk(company) + std::string(40 - 22, ' '))
      << "no NUL reaches PERBASE.DBF";
}

// The declared width alone decides, 30 against 40, before any record is shown. The whole message
// is compared here, where the FileDamages cases look for parts of it.
TEST_F(ForeignApplicantFile, AFieldNarrowerThanOursRefusesTheFile) {
  const auto file = write(2, {{"COMPANY", "C(30)"}});
  const std::string before = fileBytes(file);
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  const AuditOpening opening = audit.open();
  EXPECT_EQ(opening.kind, Kind::Failed);
  EXPECT_EQ(opening.message, "接收的数据文件“PER000.DBF”的字段COMPANY的宽度30窄于本系统的40，不能接收！");
  EXPECT_EQ(fileBytes(file), before);
}

// The records the first activation deletes at a level-1 unit are never
// shown, so what they hold does not matter.
TEST_F(ForeignApplicantFile, InitialCommitteeRecordsDeletedAtTheOpeningAreNotChecked) {
  const auto file = write(3, {}, {{"SPECGRP", "401"}});
  // The same bytes make a record malformed in the LettersForANumber case. Here code 401 has the
  // record removed at the opening, so the two remaining ones must be shown without complaint.
  lanshan::testing::overwriteField(file, 2, "DAGE", "ab");
  lanshan::testing::overwriteField(file, 2, "NAME", "\xff\xfe");
  ReceiptAudit audit(inst.places(), state, "NONE", file);
  ASSERT_EQ(audit.open().kind, Kind::Ready);
  EXPECT_EQ(audit.total(), 2u);
  EXPECT_TRUE(audit.show().lines.empty());
  EXPECT_EQ(audit.show().draft.id, testing::idOf(1));
  audit.refuse();
  EXPECT_TRUE(audit.show().lines.empty());
  EXPECT_EQ(audit.show().draft.id, testing::idOf(3));
}

TEST_F(ReceivedFileTest, TruncatedFileIsRefused) {
  const auto file = received("PER000.DBF", {nullptr, nullptr});
  std::string bytes = fileBytes(file);
  // Cuts the end off while the header still announces two records, so the stored count no longer
  // matches the data.
  bytes.resize(bytes.size() - 200);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  const auto opening = open(file);
  EXPECT_EQ(opening.kind, Kind::Failed);
  EXPECT_NE(opening.message.find("PER000.DBF"), std::string::npos) << opening.message;
  // The comparison is with the shortened bytes: the refusal must neither repair the file nor cut
  // it further.
  EXPECT_EQ(fileBytes(file), bytes);
}

}  // namespace
}  // namespace lanshan::exchange
