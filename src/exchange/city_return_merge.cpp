#include "exchange/city_return_merge.h"

#include <algorithm>
#include <vector>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "exchange/city_return_plan.h"
#include "table/table.h"

namespace lanshan::exchange {
namespace {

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

}  // namespace

MergeOutcome CityReturnMerge::run(const CityReturn& file, const std::filesystem::path& perbase,
                                  const std::filesystem::path& lockFile) {
  table::Table t = data::TableCatalogue::openFile(perbase);
  const data::InstallationLock lock(lockFile, doing(file.kind()));
  // The readers' grace passes while the plan is made.
  t.announceRewrites();
  const CityReturnPlan plan(file, t);
  const MergeOutcome& out = plan.outcome();
  const auto failed = [&](const std::string& message, int count) {
    return MergeFailure(message + "\n\n出错前已写入" + std::to_string(count) + "位申报人员的数据。",
                        out);
  };
  // The changed applicants are rewritten in blocks of the table: each
  // block, read as stored under its one lock, gets the planned values and
  // is written back whole. The records between two changed ones in a block
  // go back as they were read.
  const std::vector<CityReturnPlan::Change>& changes = plan.changes();
  const auto length = static_cast<std::uint32_t>(t.blank().bytes().size());
  const std::uint32_t perBlock = std::max<std::uint32_t>(1, (512u * 1024u) / length);
  std::vector<table::Table::Run> blocks;
  for (std::size_t i = 0; i < changes.size();) {
    const std::uint32_t first = changes[i].recno;
    std::size_t end = i + 1;
    while (end < changes.size() && changes[end].recno - first < perBlock) ++end;
    blocks.push_back({first, changes[end - 1].recno - first + 1});
    i = end;
  }
  // A block is written whole before the next is read: the applicants of
  // the blocks before the one being patched are written.
  int written = 0;
  try {
    std::size_t next = 0;
    t.patchRuns(blocks, [&](char* records, std::uint32_t first, std::uint32_t n) {
      written = static_cast<int>(next);
      for (; next < changes.size() && changes[next].recno - first < n; ++next)
        plan.apply(changes[next], records + std::size_t(changes[next].recno - first) * length);
    });
    written = static_cast<int>(changes.size());
    t.appendMany(plan.added());
    written += static_cast<int>(plan.added().size());
  } catch (const table::TableError& e) {
    throw failed(e.what(), written);
  }
  // A record that could not be merged ends the merge with what came before
  // it written, as it would have been record by record.
  if (plan.fault()) throw failed(*plan.fault(), out.updated + out.appended);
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
