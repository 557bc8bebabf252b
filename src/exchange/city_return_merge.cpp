#include "exchange/city_return_merge.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using table::Record;

const char* doing(CityReturnKind kind) {
  switch (kind) {
    case CityReturnKind::Numbers:
      return "接收授权评委会编码";
    case CityReturnKind::TestResults:
      return "接收授权评委会测试成绩";
    case CityReturnKind::EvaluationResults:
      return "接收授权评委会评审结果";
  }
  return "";
}

// The positions of the fields the merge reads and sets, found once. A
// field the table lacks makes the look-up by name report it.
struct Positions {
  int id, code, dbresult, pgresult, tpresult, pwno, passno, failno, noneno;
  explicit Positions(const table::Table& t)
      : id(need(t, "ID")),
        code(need(t, "CODE")),
        dbresult(need(t, "DBRESULT")),
        pgresult(need(t, "PGRESULT")),
        tpresult(need(t, "TPRESULT")),
        pwno(need(t, "PWNO")),
        passno(need(t, "PASSNO")),
        failno(need(t, "FAILNO")),
        noneno(need(t, "NONENO")) {}
  static int need(const table::Table& t, const char* field) {
    const int i = t.fieldIndex(field);
    if (i < 0) (void)t.blank().raw(field);
    return i;
  }
};

bool unnumbered(const Record& r, const Positions& p) { return text::trim(r.text(p.code)).empty(); }

void setResults(Record& r, const CityReturnRow& row, CityReturnKind kind, const Positions& p) {
  if (kind == CityReturnKind::Numbers) {
    r.setText(p.code, text::trim(row.code));
    return;
  }
  if (unnumbered(r, p)) r.setText(p.code, text::trim(row.code));
  r.setText(p.dbresult, text::trim(row.dbresult));
  if (kind == CityReturnKind::TestResults) return;
  r.setText(p.pgresult, text::trim(row.pgresult));
  r.setText(p.tpresult, text::trim(row.tpresult));
  r.setNumber(p.pwno, row.pwno);
  r.setNumber(p.passno, row.passno);
  r.setNumber(p.failno, row.failno);
  r.setNumber(p.noneno, row.noneno);
}

// The applicants with an ID, read in one walk of the table and changed in
// memory; the changed ones are written back, run by run, and the new ones
// appended, when the file has been gone through. The installation's lock,
// held across the merge, keeps every other writer of applicants away
// meanwhile.
class Applicants {
 public:
  Applicants(table::Table& t, const Positions& p) : t_(t), p_(p) {
    t_.forEach([&](const Record& r) {
      std::string id = text::trim(r.text(p_.id));
      if (id.empty()) return;
      byId_[id].push_back(entries_.size());
      entries_.push_back({r, false});
    });
  }

  struct Entry {
    Record record;
    bool changed;
  };

  // The first live applicant with the ID (and, when asked, without a number).
  Entry* first(const std::string& id, bool unnumberedOnly) {
    const auto it = byId_.find(id);
    if (it == byId_.end()) return nullptr;
    for (std::size_t at : it->second) {
      Entry& e = entries_[at];
      if (unnumberedOnly && !unnumbered(e.record, p_)) continue;
      return &e;
    }
    return nullptr;
  }

  // A new applicant, appended with the others at the end (recno 0 until then).
  void append(Record r, const std::string& id) {
    byId_[id].push_back(entries_.size());
    entries_.push_back({std::move(r), true});
  }

  // Writes what changed, counting the applicants written in `written`;
  // throws the engine's error when a write fails.
  void writeBack(int& written) {
    std::vector<const Entry*> changed, added;
    for (const Entry& e : entries_) {
      if (!e.changed) continue;
      (e.record.recno() ? changed : added).push_back(&e);
    }
    std::sort(changed.begin(), changed.end(),
              [](const Entry* a, const Entry* b) { return a->record.recno() < b->record.recno(); });
    std::vector<Record> run;
    for (std::size_t i = 0; i < changed.size();) {
      run.clear();
      std::size_t n = 0;
      while (i + n < changed.size() &&
             changed[i + n]->record.recno() == changed[i]->record.recno() + n)
        run.push_back(changed[i + n++]->record);
      t_.writeMany(run);
      written += static_cast<int>(n);
      i += n;
    }
    run.clear();
    for (const Entry* e : added) run.push_back(e->record);
    t_.appendMany(run);
    written += static_cast<int>(run.size());
  }

 private:
  table::Table& t_;
  const Positions& p_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<std::size_t>> byId_;
};

}  // namespace

MergeOutcome CityReturnMerge::run(const CityReturn& file, const std::filesystem::path& perbase,
                                  const std::filesystem::path& lockFile) {
  const CityReturnKind kind = file.kind();
  table::Table t = data::TableCatalogue::openFile(perbase);
  const data::InstallationLock lock(lockFile, doing(kind));
  const Positions positions(t);
  Applicants applicants(t, positions);
  MergeOutcome out;
  int written = 0;
  const auto failed = [&](const table::TableError& e, int count) {
    return MergeFailure(std::string(e.what()) + "\n\n出错前已写入" + std::to_string(count) +
                            "位申报人员的数据。",
                        out);
  };
  for (const CityReturnRow& row : file.taken()) {
    const std::string id = text::trim(row.id);
    try {
      Applicants::Entry* match = nullptr;
      if (!id.empty()) match = applicants.first(id, kind == CityReturnKind::Numbers);
      if (match) {
        // Set on a copy: a value that cannot be stored leaves the applicant as read.
        Record changed = match->record;
        setResults(changed, row, kind, positions);
        match->record = std::move(changed);
        match->changed = true;
        ++out.updated;
      } else if (!id.empty() && kind == CityReturnKind::EvaluationResults) {
        Record added = t.blank();
        added.setText(positions.id, id);
        added.setText("SPECGRP", text::trim(row.specgrp));
        if (file.hasName()) added.setText("NAME", text::trim(row.name));
        setResults(added, row, kind, positions);
        applicants.append(std::move(added), id);
        ++out.appended;
      } else {
        ++out.notFound;
      }
    } catch (const table::TableError& e) {
      // What was merged before the record that failed is written, as it
      // would have been record by record.
      try {
        applicants.writeBack(written);
      } catch (const table::TableError& w) {
        throw failed(w, written);
      }
      throw failed(e, out.updated + out.appended);
    }
  }
  try {
    applicants.writeBack(written);
  } catch (const table::TableError& e) {
    throw failed(e, written);
  }
  return out;
}

std::string CityReturnMerge::report(CityReturnKind kind, const MergeOutcome& outcome) {
  std::string text;
  switch (kind) {
    case CityReturnKind::Numbers:
      text = "申报人员编码数据接收完毕！ ";
      break;
    case CityReturnKind::TestResults:
      text = "测试成绩数据接收完毕！";
      break;
    case CityReturnKind::EvaluationResults:
      text = "评审结果数据接收完毕！";
      if (outcome.appended > 0)
        text += "\n\n其中" + std::to_string(outcome.appended) + "位在系统中未找到身份证号，已新增其记录！";
      break;
  }
  if (outcome.notFound > 0) text += "\n\n" + std::to_string(outcome.notFound) + "位未找到身份证号！";
  return text;
}

}  // namespace lanshan::exchange
