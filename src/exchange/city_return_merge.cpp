#include "exchange/city_return_merge.h"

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

bool unnumbered(const Record& r) { return text::trim(r.text("CODE")).empty(); }

void setResults(Record& r, const CityReturnRow& row, CityReturnKind kind) {
  if (kind == CityReturnKind::Numbers) {
    r.setText("CODE", text::trim(row.code));
    return;
  }
  if (unnumbered(r)) r.setText("CODE", text::trim(row.code));
  r.setText("DBRESULT", text::trim(row.dbresult));
  if (kind == CityReturnKind::TestResults) return;
  r.setText("PGRESULT", text::trim(row.pgresult));
  r.setText("TPRESULT", text::trim(row.tpresult));
  r.setNumber("PWNO", row.pwno);
  r.setNumber("PASSNO", row.passno);
  r.setNumber("FAILNO", row.failno);
  r.setNumber("NONENO", row.noneno);
}

class Applicants {
 public:
  explicit Applicants(table::Table& t) : t_(t) {
    t_.forEach([&](const Record& r) {
      std::string id = text::trim(r.text("ID"));
      if (!id.empty()) byId_[id].push_back(r.recno());
    });
  }

  // The first live applicant with the ID (and, when asked, without a number),
  // read afresh.
  std::optional<Record> first(const std::string& id, bool unnumberedOnly) const {
    const auto it = byId_.find(id);
    if (it == byId_.end()) return std::nullopt;
    for (std::uint32_t recno : it->second) {
      Record r = t_.read(recno);
      if (r.deleted() || text::trim(r.text("ID")) != id) continue;
      if (unnumberedOnly && !unnumbered(r)) continue;
      return r;
    }
    return std::nullopt;
  }

  std::uint32_t append(const Record& r, const std::string& id) {
    const std::uint32_t recno = t_.append(r);
    byId_[id].push_back(recno);
    return recno;
  }

 private:
  table::Table& t_;
  std::unordered_map<std::string, std::vector<std::uint32_t>> byId_;
};

}  // namespace

MergeOutcome CityReturnMerge::run(const CityReturn& file, const std::filesystem::path& perbase,
                                  const std::filesystem::path& lockFile) {
  const CityReturnKind kind = file.kind();
  table::Table t = data::TableCatalogue::openFile(perbase);
  const data::InstallationLock lock(lockFile, doing(kind));
  Applicants applicants(t);
  MergeOutcome out;
  for (const CityReturnRow& row : file.taken()) {
    const std::string id = text::trim(row.id);
    try {
      std::optional<Record> match;
      if (!id.empty()) match = applicants.first(id, kind == CityReturnKind::Numbers);
      if (match) {
        setResults(*match, row, kind);
        t.write(*match);
        ++out.updated;
      } else if (!id.empty() && kind == CityReturnKind::EvaluationResults) {
        Record added = t.blank();
        added.setText("ID", id);
        added.setText("SPECGRP", text::trim(row.specgrp));
        if (file.hasName()) added.setText("NAME", text::trim(row.name));
        setResults(added, row, kind);
        applicants.append(added, id);
        ++out.appended;
      } else {
        ++out.notFound;
      }
    } catch (const table::TableError& e) {
      throw MergeFailure(std::string(e.what()) + "\n\n出错前已写入" +
                             std::to_string(out.updated + out.appended) + "位申报人员的数据。",
                         out);
    }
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
      // The evaluations' report has no count: an unknown ID is appended.
      return "评审结果数据接收完毕！";
  }
  if (outcome.notFound > 0) text += "\n\n" + std::to_string(outcome.notFound) + "位未找到身份证号！";
  return text;
}

}  // namespace lanshan::exchange
