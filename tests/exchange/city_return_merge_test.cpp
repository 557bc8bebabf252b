// The merge of a city's return leaves PERBASE.DBF and its counts exactly
// as merging the taken records one at a time does, each searched for from
// the table's first record (the merge below, written the plain way): with
// IDs held by several applicants, numbered and not, records naming one ID
// again, blank, unknown and GBK IDs, deleted applicants; and when a record
// cannot be merged (a value its field cannot hold, an applicant's CODE that
// is not GBK), the records before it are written, none after, and the
// message says how many. A table holding an ID that is not GBK is refused
// before anything is written.
#include <gtest/gtest.h>

#include <optional>

#include "data/installation_lock.h"
#include "exchange/city_return.h"
#include "exchange/city_return_merge.h"
#include "exchange/receive_fixture.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::Record;
using table::Table;
using testing::Values;

const table::Structure kReturnLayout = {
    {"CODE", table::FieldType::Character, 10},    {"ID", table::FieldType::Character, 20},
    {"NAME", table::FieldType::Character, 8},     {"SPECGRP", table::FieldType::Character, 3},
    {"LEVEL", table::FieldType::Character, 2},    {"DBRESULT", table::FieldType::Character, 4},
    {"TPRESULT", table::FieldType::Character, 1}, {"PGRESULT", table::FieldType::Character, 1},
    {"PWNO", table::FieldType::Numeric, 2},       {"PASSNO", table::FieldType::Numeric, 2},
    {"FAILNO", table::FieldType::Numeric, 2},     {"NONENO", table::FieldType::Numeric, 2}};

const char* fileOf(CityReturnKind kind) {
  switch (kind) {
    case CityReturnKind::Numbers:
      return "PER810.DBF";
    case CityReturnKind::TestResults:
      return "TEST810.DBF";
    case CityReturnKind::EvaluationResults:
      return "TPRE810.DBF";
  }
  return "";
}

struct Result {
  MergeOutcome outcome;
  std::optional<std::string> failure;  // the message, when the merge stopped
};

// The merge record by record: the first live applicant with the ID (for
// numbers, the first without a CODE), its fields set on a copy and
// written; for evaluations a new applicant appended for an ID no one holds.
Result oneByOne(const CityReturn& file, const std::filesystem::path& perbase) {
  Table t = Table::open(perbase);
  const CityReturnKind kind = file.kind();
  Result r;
  int done = 0;
  const auto blankCode = [](const Record& a) { return text::trim(a.text("CODE")).empty(); };
  const auto setResults = [&](Record& a, const CityReturnRow& row) {
    if (kind == CityReturnKind::Numbers || blankCode(a)) a.setText("CODE", text::trim(row.code));
    if (kind == CityReturnKind::Numbers) return;
    a.setText("DBRESULT", text::trim(row.dbresult));
    if (kind == CityReturnKind::TestResults) return;
    a.setText("PGRESULT", text::trim(row.pgresult));
    a.setText("TPRESULT", text::trim(row.tpresult));
    a.setNumber("PWNO", row.pwno);
    a.setNumber("PASSNO", row.passno);
    a.setNumber("FAILNO", row.failno);
    a.setNumber("NONENO", row.noneno);
  };
  for (const CityReturnRow& row : file.taken()) {
    const std::string id = text::trim(row.id);
    try {
      std::optional<std::uint32_t> match;
      if (!id.empty())
        match = t.locate([&](const Record& a) {
          return text::trim(a.text("ID")) == id && (kind != CityReturnKind::Numbers || blankCode(a));
        });
      if (match) {
        Record a = t.read(*match);
        setResults(a, row);
        t.write(a);
        ++r.outcome.updated;
      } else if (!id.empty() && kind == CityReturnKind::EvaluationResults) {
        Record a = t.blank();
        a.setText("ID", id);
        a.setText("SPECGRP", text::trim(row.specgrp));
        if (file.hasName()) a.setText("NAME", text::trim(row.name));
        setResults(a, row);
        t.append(a);
        ++r.outcome.appended;
      } else {
        ++r.outcome.notFound;
      }
      ++done;
    } catch (const table::TableError& e) {
      r.failure = std::string(e.what()) + "\n\n出错前已写入" + std::to_string(done) +
                  "位申报人员的数据。";
      break;
    }
  }
  return r;
}

class MergeAsOneByOne : public testing::ReceiveTest,
                        public ::testing::WithParamInterface<CityReturnKind> {
 protected:
  // The return, written by the engine: every record taken.
  void writeReturn(const std::vector<Values>& rows) {
    Table t = Table::create(path(std::string("A:\\") + fileOf(GetParam())), kReturnLayout);
    int n = 0;
    for (const Values& v : rows) {
      ++n;
      Record r = t.blank();
      r.setText("CODE", "81050" + std::to_string(10000 + n).substr(0, 5));
      r.setText("SPECGRP", "501");
      r.setText("LEVEL", "02");
      r.setText("NAME", "李" + std::to_string(n));
      r.setText("DBRESULT", n % 3 ? "2026" : "F");
      r.setText("TPRESULT", n % 2 ? "1" : "2");
      r.setText("PGRESULT", n % 2 ? "1" : "");
      r.setNumber("PWNO", 10 + n % 7);
      r.setNumber("PASSNO", n % 7);
      r.setNumber("FAILNO", 3);
      r.setNumber("NONENO", 7);
      for (const auto& [field, value] : v) r.setText(field, value);
      t.append(r);
    }
  }

  CityReturn readReturn() {
    return CityReturn::read(PlaceFile::at(inst_.places(), state_.folders,
                                          data::ExchangePlace::DriveA, fileOf(GetParam())),
                            GetParam());
  }

  std::vector<std::string> records(const std::filesystem::path& file) {
    const Table t = Table::open(file);
    std::vector<std::string> out;
    for (std::uint32_t n = 1; n <= t.recordCount(); ++n) out.push_back(t.read(n).bytes());
    return out;
  }

  // Merges the return into a copy of PERBASE.DBF one by one and into the
  // table itself; both end the same, with the same counts and message.
  void expectSameAsOneByOne() {
    const CityReturn r = readReturn();
    ASSERT_FALSE(r.taken().empty());
    // Under the same name, which the messages carry.
    const std::filesystem::path copy = perbase().parent_path().parent_path() / "ONEBYONE" /
                                       perbase().filename();
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(perbase(), copy);
    const Result expected = oneByOne(r, copy);
    Result merged;
    try {
      merged.outcome = CityReturnMerge::run(
          r, perbase(), data::InstallationLock::fileFor(inst_.places(), state_.folders));
    } catch (const MergeFailure& e) {
      merged.outcome = e.done();
      merged.failure = e.what();
    }
    EXPECT_EQ(merged.outcome.updated, expected.outcome.updated);
    EXPECT_EQ(merged.outcome.notFound, expected.outcome.notFound);
    EXPECT_EQ(merged.outcome.appended, expected.outcome.appended);
    EXPECT_EQ(merged.failure, expected.failure);
    const auto want = records(copy);
    const auto got = records(perbase());
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t n = 0; n < got.size(); ++n) EXPECT_EQ(got[n], want[n]) << "record " << n + 1;
  }

  static std::string id(char c) { return std::string("3201021990010100") + c + "X"; }
};

// IDs held by several applicants, numbered or not; a deleted applicant;
// records naming one ID again, a blank ID, an ID with blanks around it,
// unknown IDs and an ID in Chinese characters.
TEST_P(MergeAsOneByOne, ForEveryWayARecordFindsItsApplicant) {
  const std::string chinese = "甲乙丙丁";
  addApplicants({{{"ID", id('A')}, {"SPECGRP", "501"}},
                 {{"ID", id('B')}, {"CODE", "8105019999"}, {"DBRESULT", "2020"}},
                 {{"ID", id('A')}, {"SPECGRP", "501"}, {"PWNO", "4"}},
                 {{"ID", id('C')}, {"CODE", "8105018888"}, {"TPRESULT", "2"}},
                 {{"ID", id('B')}},
                 {{"NAME", "无身份证"}},
                 {{"ID", id('D')}},
                 {{"ID", id('A')}, {"CODE", "8105017777"}},
                 {{"ID", chinese}},
                 {{"ID", id('F')}}});
  {
    Table t = Table::open(perbase());
    t.setDeleted(7, true);
  }
  writeReturn({{{"ID", id('A')}},
               {{"ID", id('B')}},
               {{"ID", id('A')}},
               {{"ID", id('A')}},
               {{"ID", id('E')}},
               {{"ID", ""}},
               {{"ID", id('D')}},
               {{"ID", id('E')}},
               {{"ID", id('C')}},
               {{"ID", "  " + id('B')}},
               {{"ID", chinese}},
               {{"ID", id('F')}},
               {{"ID", id('F')}},
               {{"ID", id('G')}}});
  expectSameAsOneByOne();
}

// A count that PERBASE.DBF's narrower field cannot hold stops the merge at
// the record that brings it.
TEST_P(MergeAsOneByOne, AValueTheTableCannotHoldStopsAtItsRecord) {
  Table::create(perbase(),
                {{"ID", table::FieldType::Character, 18},      {"NAME", table::FieldType::Character, 8},
                 {"SPECGRP", table::FieldType::Character, 3},  {"CODE", table::FieldType::Character, 10},
                 {"DBRESULT", table::FieldType::Character, 4}, {"PGRESULT", table::FieldType::Character, 1},
                 {"TPRESULT", table::FieldType::Character, 1}, {"PWNO", table::FieldType::Numeric, 1},
                 {"PASSNO", table::FieldType::Numeric, 2},     {"FAILNO", table::FieldType::Numeric, 2},
                 {"NONENO", table::FieldType::Numeric, 1}});
  addApplicants({{{"ID", id('A')}}, {{"ID", id('B')}}, {{"ID", id('C')}}, {{"ID", id('D')}}});
  writeReturn({{{"ID", id('A')}, {"PWNO", "5"}, {"NONENO", "1"}},
               {{"ID", id('E')}, {"PWNO", "6"}, {"NONENO", "1"}},
               {{"ID", id('B')}, {"PWNO", "6"}, {"NONENO", "1"}},
               {{"ID", id('C')}, {"PWNO", "15"}},
               {{"ID", id('D')}, {"PWNO", "7"}, {"NONENO", "1"}}});
  expectSameAsOneByOne();
}

// An applicant whose CODE is not GBK stops the merge at the first record
// that must read it.
TEST_P(MergeAsOneByOne, ACodeThatIsNotGbkStopsAtTheRecordReadingIt) {
  addApplicants({{{"ID", id('A')}}, {{"ID", id('B')}}, {{"ID", id('C')}}, {{"ID", id('B')}}});
  testing::overwriteField(perbase(), 2, "CODE", "\xff\xfe\xff");
  writeReturn({{{"ID", id('A')}}, {{"ID", id('C')}}, {{"ID", id('B')}}, {{"ID", id('A')}}});
  expectSameAsOneByOne();
}

INSTANTIATE_TEST_SUITE_P(Kinds, MergeAsOneByOne,
                         ::testing::Values(CityReturnKind::Numbers, CityReturnKind::TestResults,
                                           CityReturnKind::EvaluationResults),
                         [](const auto& info) {
                           switch (info.param) {
                             case CityReturnKind::Numbers:
                               return std::string("Numbers");
                             case CityReturnKind::TestResults:
                               return std::string("TestResults");
                             case CityReturnKind::EvaluationResults:
                               break;
                           }
                           return std::string("Evaluations");
                         });

// An ID that is not GBK, even one no record of the return names, refuses
// the table before anything is written.
class CityReturnMergeTable : public testing::ReceiveTest {};

TEST_F(CityReturnMergeTable, WithAnIdThatIsNotGbkIsRefusedBeforeAnythingIsWritten) {
  addApplicants({{{"ID", "320102199001010011"}}, {{"ID", "320102199001010022"}}});
  testing::overwriteField(perbase(), 2, "ID", "\xff\xfe\xff");
  Table::create(path("A:\\PER810.DBF"), kReturnLayout);
  {
    Table t = Table::open(path("A:\\PER810.DBF"));
    Record r = t.blank();
    r.setText("CODE", "8105010001");
    r.setText("ID", "320102199001010011");
    r.setText("SPECGRP", "501");
    r.setText("LEVEL", "02");
    t.append(r);
  }
  const CityReturn r = CityReturn::read(
      PlaceFile::at(inst_.places(), state_.folders, data::ExchangePlace::DriveA, "PER810.DBF"),
      CityReturnKind::Numbers);
  const std::string before = testing::fileBytes(perbase());
  EXPECT_THROW(CityReturnMerge::run(r, perbase(),
                                    data::InstallationLock::fileFor(inst_.places(), state_.folders)),
               table::TableError);
  EXPECT_EQ(testing::fileBytes(perbase()), before);
}

}  // namespace
}  // namespace lanshan::exchange
