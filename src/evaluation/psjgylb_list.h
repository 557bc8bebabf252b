#pragma once
// The results overview's work table PSJGYLB.DBF: one row per applicant that
// meets YLB_COMBO's condition, in record order, with the whole applicant
// number and the three results worded as printed (the test's year followed
// by "合格", without "年"). PERBASE.DBF is read once; nobody matching
// touches no work table (PrintWorkTable).
#include <filesystem>

#include "data/login_state.h"
#include "evaluation/print_work_table.h"
#include "evaluation/result_condition.h"
#include "evaluation/result_lists.h"
#include "platform/places.h"
#include "table/record.h"

namespace lanshan::evaluation {

class PsjgylbList {
 public:
  static constexpr const char* kTemplate = "PSJGYLB";

  PsjgylbList(const platform::Places& places, const data::FolderSettings& folders);

  std::filesystem::path path() const;
  // Throws table::TableError for a table that cannot be read or written.
  ListFill fill(const ResultCondition& condition) const;

  static PrintWorkTable::Row rowOf(const table::Record& applicant);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::evaluation
