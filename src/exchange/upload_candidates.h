#pragma once
// The candidates of the upward lists: the unnumbered applicants of
// PERBASE.DBF (blank CODE) in the order INDEXSTR, each with its display row.
// The list and the confirming walk read them the same way, so a position
// means the same applicant in both as long as nobody changed the table
// meanwhile; the walk tells when somebody did.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::exchange {

struct UploadCandidate {
  std::uint32_t recno = 0;
  std::string id;   // trimmed
  std::string row;  // the display row of the list
};

struct UploadCandidates {
  // Throws table::TableError when PERBASE.DBF cannot be read.
  static std::vector<UploadCandidate> load(const platform::Places& places,
                                           const data::FolderSettings& folders);
  // The record numbers of the unnumbered applicants of an open table, in
  // INDEXSTR order.
  static std::vector<std::uint32_t> walk(const table::Table& perbase);
};

}  // namespace lanshan::exchange
