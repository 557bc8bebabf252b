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
#include <utility>
#include <vector>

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
  // Codes as stored -> the names found for them, looked up without a copy
  // of the code.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Named = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
  Named& namedIn(std::string_view file);
  // By file, the few the displays name codes from.
  std::vector<std::pair<std::string, Named>> named_;
  Named committees_;
  // PROFF.DBF: the CODE's GBK bytes, trimmed -> CHECKID of the first live
  // row with that code; not kept (kept_ false) for a table whose CODE or
  // CHECKID the engine's look-up would refuse.
  std::optional<std::unordered_map<std::string, std::string>> checkIds_;
  bool kept_ = false;
};

}  // namespace lanshan::exchange
