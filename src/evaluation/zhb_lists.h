#pragma once
// The work tables of ZHB_COMBO's prints, filled from the applicants that
// meet the dialog's condition: ZHB-PS.DBF for the comprehensive tables (in
// the order of the mode: DBMDSTR for "PS", CODESTR for "PSB", record order
// for "PGPY") and ZC_PS.DBF for the list of passed applicants (record
// order). PERBASE.DBF and each code table are read once; nobody matching
// touches no work table (PrintWorkTable).
#include <filesystem>

#include "data/login_state.h"
#include "evaluation/result_condition.h"
#include "evaluation/result_dialog_mode.h"
#include "evaluation/result_lists.h"
#include "platform/places.h"

namespace lanshan::evaluation {

class ZhbLists {
 public:
  static constexpr const char* kTablesTemplate = "ZHB-PS1";
  static constexpr const char* kPassedTemplate = "ZC_PASS1";

  ZhbLists(const platform::Places& places, const data::FolderSettings& folders);

  std::filesystem::path tablesPath() const;
  std::filesystem::path passedPath() const;

  // Throw table::TableError for a table that cannot be read or written.
  ListFill fillTables(ResultDialogMode::Mode mode, const ResultCondition& condition) const;
  ListFill fillPassed(const ResultCondition& condition) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::evaluation
