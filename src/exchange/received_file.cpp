#include "exchange/received_file.h"

#include <vector>

#include "data/table_catalogue.h"
#include "exchange/received_file_check.h"
#include "exchange/received_file_fault.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {

bool ReceivedFile::reducedAt(std::string_view mycompcode, const std::filesystem::path& file) {
  const std::string unit = text::trim(mycompcode);
  const bool levelOne = unit.size() == 3 || (unit.size() >= 6 && unit.substr(3, 3) == "000");
  const std::string whole = file.string();
  const std::string last = whole.size() > 10 ? whole.substr(whole.size() - 10) : whole;
  return levelOne && !last.empty() && (last.front() == 'P' || last.front() == 'p');
}

std::uint32_t ReceivedFile::prepare(bool reduce) const {
  auto file = data::TableCatalogue::openFile(path_, table::Access::Exclusive);
  if (auto fault = ReceivedFileCheck::fault(file)) throw ReceivedFileFault(*fault);
  std::vector<std::uint32_t> marked;
  try {
    if (reduce) {
      const auto initialCommittee = [](const table::Record& r) {
        return text::prefixEquals(r.text("SPECGRP"), "4");
      };
      for (const std::uint32_t recno : file.select(initialCommittee)) {
        file.setDeleted(recno, true);
        marked.push_back(recno);
      }
    }
    file.pack();
  } catch (const table::TableError&) {
    // The deletions go with the pack or not at all.
    for (const std::uint32_t recno : marked) {
      try {
        file.setDeleted(recno, false);
      } catch (const table::TableError&) {
      }
    }
    throw;
  }
  return file.count();
}

data::ApplicantDraft ReceivedFile::read(std::uint32_t k) const {
  const auto file = data::TableCatalogue::openFile(path_);
  const std::string name = path_.filename().string();
  if (k < 1 || k > file.recordCount() || file.read(k).deleted())
    throw ReceivedFileFault("接收的数据文件“" + name + "”已被改动，本次审核不能继续！");
  const table::Record record = file.read(k);
  if (auto fault = ReceivedFileCheck::recordFault(record, name)) throw ReceivedFileFault(*fault);
  return data::ApplicantDraft::fromRecord(record);
}

}  // namespace lanshan::exchange
