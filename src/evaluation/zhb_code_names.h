#pragma once
// The code tables whose names the comprehensive tables and the passed list
// print in place of an applicant's codes, each read once for a whole print.
// A code missing from its table has no name (nullopt); the row decides what
// it prints then.
#include <optional>
#include <string>
#include <string_view>

#include "data/code_list.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::evaluation {

struct ZhbCodeNames {
  data::CodeList classes;    // CLASS.DBF: application types
  data::CodeList education;  // EDUC.DBF
  data::CodeList specialty;  // SPEFIELD.DBF
  data::CodeList title;      // PROFF.DBF
  data::CodeList secondTitle;  // PROFF1.DBF
  data::CodeList english;    // ENGLISH.DBF
  data::CodeList computer;   // COMPUTER.DBF
  data::CodeList testStatus;  // NOANS.DBF

  // Throws table::TableError for a code table that cannot be read.
  static ZhbCodeNames load(const platform::Places& places, const data::FolderSettings& folders);

  // The name of the first row whose code equals `code`, without trailing
  // blanks.
  static std::optional<std::string> nameIn(const data::CodeList& list, std::string_view code);
};

}  // namespace lanshan::evaluation
