#pragma once
// The code tables a receipt audit names its records' codes from, and the
// titles' check types of its rule: each table is read once, when first
// needed, and kept for every record of the audit, instead of being opened
// for each look-up of each record. The names are those the displays give
// (ApplicantFormData::names with FIRSTGRP.DBF for the initial committees),
// the check type that of EntrySaveStore::checkType.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "applicants/applicant_texts.h"
#include "data/code_names.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::exchange {

class AuditCodeTables {
 public:
  AuditCodeTables(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  // Valid while this object lives. Throws table::TableError when a table
  // cannot be read.
  applicants::CodeNameLookup names();
  int checkType(std::string_view nproffcode);

 private:
  const data::CodeNames& table(std::string_view file);

  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::map<std::string, data::CodeNames, std::less<>> tables_;
  // file, a zero byte and the code as stored -> the name found for it; a
  // zero byte and the committee's code as stored -> the committee's name
  std::unordered_map<std::string, std::string> named_;
  // PROFF.DBF: the CODE's GBK bytes, trimmed -> CHECKID of the first live
  // row with that code; not kept (kept_ false) for a table whose CODE or
  // CHECKID the engine's look-up would refuse.
  std::optional<std::unordered_map<std::string, std::string>> checkIds_;
  bool kept_ = false;
};

}  // namespace lanshan::exchange
