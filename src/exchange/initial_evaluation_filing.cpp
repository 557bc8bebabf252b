/*
 * Files the chosen junior applicants with the city as three tables. precheck decides whether the
 * form may open, candidates reads the list the operator picks from, and run is handed that same
 * list with the chosen positions. Because the list may be old by then, run reads each chosen
 * record again and compares it before it touches a file. A Stop or a table error on the way is
 * caught at the end of run and becomes the outcome's message.
 */
#include "exchange/initial_evaluation_filing.h"

#include <system_error>

#include "data/exchange_folder.h"
#include "data/selection_rows.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "data/upload_file_names.h"
#include "data/upward_record.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace fs = std::filesystem;
namespace {

using data::ExchangePlace;
using data::ExchangePlaces;
using data::PlacePhrase;
using data::TableCatalogue;

// Ends run from inside its loops and its lambda alike; the message reaches the operator unchanged.
struct Stop {
  std::string message;
};

const char* kUnitIncomplete = "主管部门数据不全，不能继续！";
const char* kListChanged =
    "所选人员的数据在选择之后已被改变，本次备案没有生成数据文件！\n请退出后重新进行数据上报。";

// The one rule for who may be filed, shared by the precheck, the list and the second look in run,
// so that the three cannot disagree. LEVEL is trimmed first, so a padded "03" still counts.
bool isCandidate(const table::Record& r) {
  return text::trim(r.text("LEVEL")) == "03" && !r.isBlank("ZC_FILENO");
}

}  // namespace

// run copies these by name from PERBASE.DBF into a table of the same structure, so a name added
// here must be a field of that table.
const std::vector<std::string>& InitialEvaluationFiling::filingFields() {
  static const std::vector<std::string> f = {
      "CODE",      "NAME",     "ID",        "SEX",      "BIRTHDATE", "COMPANY",  "OWNER",
      "LEVEL",     "SPECGRP",  "CLASS",     "GRADDATE1", "COLLEGE1", "SSPEC1",   "EDUC1",
      "GRADDATE2", "COLLEGE2", "SSPEC2",    "EDUC2",    "DSPEC",     "DSPEC1",   "DAGE",
      "OPROFF1",   "TOTAL1",   "OPROFF2",   "TOTAL2",   "NPROFF",    "NPROFF1",  "EXCELLENT",
      "GOOD",      "PASS",     "ENGLISH",   "COMPUTER", "NOEDUC",    "REEDUC",   "POSITION",
      "PGRESULT",  "DBRESULT", "PWNO",      "PASSNO",   "FAILNO",    "NONENO",   "TPRESULT",
      "ZC_FILENO", "RCVDATE",  "RCVTIME",   "PRINTID",  "ZC_FDATE",  "ZC_MID"};
  return f;
}

std::optional<std::string> InitialEvaluationFiling::precheck(const platform::Places& places,
                                                             const data::FolderSettings& folders) {
  const auto company = TableCatalogue::open(places, folders, TableCatalogue::kCompany);
  const auto first = company.locate({});
  if (!first) return "主管部门数据还没有输入，不能继续！";
  // The department name is tested last although the company record is already found, so a missing
  // board or a lack of candidates is told before an empty DEPART.
  if (TableCatalogue::open(places, folders, TableCatalogue::kFirstgrp).count() == 0)
    return "系统无初评会设置，不能继续！";
  if (!TableCatalogue::open(places, folders, TableCatalogue::kPerbase).locate(isCandidate))
    return "系统中没有区局初级评审下文记录，不能上报备案！";
  if (text::trim(company.read(*first).text("DEPART")).empty()) return kUnitIncomplete;
  return std::nullopt;
}

InitialEvaluationFiling::InitialEvaluationFiling(const platform::Places& places,
                                                 const data::FolderSettings& folders,
                                                 std::string unitCode)
    : places_(places), folders_(folders), unitCode_(text::trim(unitCode)) {}

std::vector<FilingCandidate> InitialEvaluationFiling::candidates() const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase);
  std::vector<FilingCandidate> out;
  // The record number and the trimmed ID are what run later recognises the person by; the row is
  // for display.
  for (const table::Record& r : t.readMany(t.select(isCandidate)))
    out.push_back({r.recno(), text::trim(r.text("ID")),
                   data::SelectionRows::applicant(r.text("NAME"), r.raw("ID"))});
  return out;
}

// With the unit code "81001" the stem "EDATE" gives EDATE810.DBF.
std::optional<std::string> InitialEvaluationFiling::fileName(const char* stem) const {
  return data::UploadFileNames::byFirstThree(stem, unitCode_);
}

std::string InitialEvaluationFiling::failure(const std::string& file) {
  return "文件'" + file + "'写入失败，备案数据未生成！";
}

std::string InitialEvaluationFiling::overwriteQuestion(ExchangePlace place, const std::string& file) {
  return ExchangePlaces::phrase(place, PlacePhrase::Question) + "以前已存在此类数据，文件名为'" +
         file + "'， 是否覆盖？";
}

std::string InitialEvaluationFiling::endMessage(ExchangePlace place, const std::string& edate,
                                                const std::string& fperb,
                                                const std::string& firgp) {
  return std::string("区、局初评会评审情况备案数据上报生成完毕！") + "\n" + "数据文件名为'" + edate +
         "' 、 '" + fperb + "' 和 '" + firgp + "'" + "\n" + "位于" +
         ExchangePlaces::phrase(place, PlacePhrase::EndMessage) + "\n" + "请将以上三个文件一并上报。";
}

FilingOutcome InitialEvaluationFiling::run(ExchangePlace place,
                                           const std::vector<FilingCandidate>& shown,
                                           const std::vector<std::size_t>& chosen,
                                           const Ask& overwrite) const {
  FilingOutcome outcome;
  const auto edate = fileName("EDATE");
  const auto firgp = fileName("FIRGP");
  const auto fperb = fileName("FPERB");
  // All three names are settled before a folder is touched, so a unit code that makes no file name
  // leaves every file as it was.
  if (!edate || !firgp || !fperb) {
    outcome.message = kUnitIncomplete;
    return outcome;
  }
  std::string current;  // the file being written, named when it fails
  try {
    const auto folder = data::ExchangeFolder::of(places_, folders_, place);
    if (!folder || !data::ExchangeFolder::writable(*folder))
      throw Stop{data::ExchangeFolder::unwritableMessage(place)};
    // Notes the name before resolving it, so that a table error in the work that follows is told
    // against this file. Call it just before that file's own work.
    const auto at = [&](const std::string& name) {
      current = name;
      auto file = data::ExchangeFolder::file(places_, folders_, place, name);
      if (!file) throw Stop{failure(name)};
      return *file;
    };

    const table::Table perbase = TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase);
    std::vector<std::uint32_t> recnos;
    // A position past the end of the list is skipped here and again in the comparing loop. Both
    // must skip alike, or k would pair a record with the wrong person: with three persons shown
    // and positions 0, 7 and 2 chosen, two records are read, and k goes from 0 to 1 for position
    // 2.
    for (std::size_t position : chosen) {
      if (position >= shown.size()) continue;
      recnos.push_back(shown[position].recno);
    }
    std::vector<table::Record> records;
    {
      const std::uint32_t count = perbase.recordCount();
      // Record numbers start at 1, and the table may have shrunk since the list was read. Such a
      // number is told as a changed list before any record is read.
      for (std::size_t i = 0; i < recnos.size(); ++i)
        if (recnos[i] == 0 || recnos[i] > count) throw Stop{kListChanged};
      records = perbase.readMany(recnos);
      std::size_t k = 0;
      for (std::size_t position : chosen) {
        if (position >= shown.size()) continue;
        const table::Record& r = records[k++];
        // After a pack the same number can belong to another person, so the ID is compared as
        // well. One mismatch stops the whole filing while none of the three files has been
        // written.
        if (r.deleted() || !isCandidate(r) || text::trim(r.text("ID")) != shown[position].id)
          throw Stop{kListChanged};
      }
    }

    const fs::path edatePath = at(*edate);
    TableCatalogue::open(places_, folders_, TableCatalogue::kEnddate).copyTo(edatePath);
    const fs::path firgpPath = at(*firgp);
    TableCatalogue::open(places_, folders_, TableCatalogue::kFirstgrp).copyTo(firgpPath);

    const fs::path fperbPath = at(*fperb);
    std::error_code ec;
    if (fs::exists(fperbPath, ec) && !overwrite(overwriteQuestion(place, *fperb))) {
      outcome.kind = FilingOutcome::Kind::Cancelled;
      return outcome;
    }
    auto person = data::TableReplacement::withStructure(fperbPath, perbase.structure());
    {
      table::Table& out = person.table();
      const table::Record empty = data::UpwardRecord::empty(out);
      std::vector<table::Record> written;
      written.reserve(records.size());
      for (const table::Record& from : records) {
        // Starting from the empty record keeps every field outside the list empty.
        table::Record to = empty;
        for (const std::string& field : filingFields()) to.setRaw(field, from.raw(field));
        written.push_back(std::move(to));
      }
      out.appendMany(written);
    }
    // Success is set only after the commit returns; if it throws a table error, current still
    // holds the person file's name for the message.
    data::TableReplacement::commit({&person});
    outcome.kind = FilingOutcome::Kind::Written;
    outcome.records = records.size();
    outcome.message = endMessage(place, *edate, *fperb, *firgp);
  } catch (const Stop& stop) {
    outcome.kind = FilingOutcome::Kind::Failed;
    outcome.message = stop.message;
  } catch (const table::TableError&) {
    outcome.kind = FilingOutcome::Kind::Failed;
    // current is still empty when PERBASE.DBF itself could not be opened or read, since no output
    // file had been named.
    outcome.message = current.empty() ? std::string(kUnitIncomplete) : failure(current);
  }
  return outcome;
}

}  // namespace lanshan::exchange
