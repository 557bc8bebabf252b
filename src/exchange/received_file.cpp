#include "exchange/received_file.h"

#include <algorithm>
#include <vector>

#include "data/received_value.h"
#include "data/table_catalogue.h"
#include "exchange/received_file_check.h"
#include "exchange/received_file_fault.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

// Empties a field of this copy, so that it shows nothing.
void clear(table::Record& r, int index) {
  const table::Field& f = r.fields()[static_cast<std::size_t>(index)];
  switch (f.type) {
    case table::FieldType::Memo:
      r.setText(index, "");
      return;
    case table::FieldType::Integer: case table::FieldType::Double:
    case table::FieldType::Currency: case table::FieldType::DateTime:
      r.setRaw(index, std::string(static_cast<std::size_t>(f.length), '\0'));
      return;
    default:
      r.setRaw(index, "");
  }
}

// The record as the audit shows it: the fields that cannot be received
// are emptied and said what is wrong with.
ReceivedRecord asReceived(const table::Record& record, const std::string& name,
                          const std::vector<int>& positions,
                          const data::ApplicantDraft::Places& places) {
  ReceivedRecord out;
  std::vector<ReceivedFieldFault> faults = ReceivedFileCheck::recordFaults(record, name, positions);
  if (faults.empty()) {
    out.draft = data::ApplicantDraft::fromRecord(record, places);
    return out;
  }
  table::Record shown = record;
  for (ReceivedFieldFault& fault : faults) {
    if (fault.index >= 0) clear(shown, fault.index);
    out.faults.push_back(std::move(fault.message));
  }
  out.draft = data::ApplicantDraft::fromRecord(shown, places);
  return out;
}

}  // namespace

bool ReceivedFile::reducedAt(std::string_view mycompcode, const std::filesystem::path& file) {
  const std::string unit = text::trim(mycompcode);
  const bool levelOne = unit.size() == 3 || (unit.size() >= 6 && unit.substr(3, 3) == "000");
  const std::string whole = file.string();
  const std::string last = whole.size() > 10 ? whole.substr(whole.size() - 10) : whole;
  return levelOne && !last.empty() && (last.front() == 'P' || last.front() == 'p');
}

std::uint32_t ReceivedFile::prepare(bool reduce) const {
  auto file = data::TableCatalogue::openFile(path_, table::Access::Exclusive);
  if (auto fault = ReceivedFileCheck::structureFault(file)) throw ReceivedFileFault(*fault);
  std::vector<std::uint32_t> marked;
  try {
    if (reduce) {
      // A committee that cannot be read is no initial committee: the record
      // stays, and is shown with what is wrong with it.
      const auto initialCommittee = [](const table::Record& r) {
        if (data::ReceivedValue::textFault(r, r.fieldIndex("SPECGRP"))) return false;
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

std::string ReceivedFile::changed() const {
  return "接收的数据文件“" + path_.filename().string() + "”已被改动，本次审核不能继续！";
}

ReceivedRecord ReceivedFile::read(std::uint32_t k) const {
  const auto file = data::TableCatalogue::openFile(path_);
  if (k < 1 || k > file.recordCount() || file.read(k).deleted()) throw ReceivedFileFault(changed());
  return asReceived(file.read(k), path_.filename().string(), ReceivedFileCheck::positions(file),
                    data::ApplicantDraft::Places::of(file.blank()));
}

std::vector<ReceivedFile::Read> ReceivedFile::readAll(std::uint32_t n) const {
  const auto file = data::TableCatalogue::openFile(path_);
  const std::string name = path_.filename().string();
  const std::uint32_t there = std::min(n, file.recordCount());
  const std::vector<int> positions = ReceivedFileCheck::positions(file);
  const auto places = data::ApplicantDraft::Places::of(file.blank());
  std::vector<Read> out(n);
  // One walk in large chunks; each record is checked and made a draft from
  // the chunk's bytes, with no copy of its own kept.
  file.forEachWhile([&](const table::Record& record) {
    if (record.recno() > there) return false;
    Read& read = out[record.recno() - 1];
    try {
      read.record = asReceived(record, name, positions, places);
    } catch (const table::TableError&) {
      read.error = std::current_exception();
    } catch (const ReceivedFileFault&) {
      read.error = std::current_exception();
    }
    return true;
  });
  return out;
}

}  // namespace lanshan::exchange
