#pragma once
// The rows of the recognised-person print list: the persons of PERB.DBF of
// the chosen level and series (each optional), in record order, with their
// codes turned into names, written into DEGREE.DBF of the PRINT folder for
// PRNOUT. Every table is read once; DEGREE.DBF is touched only when
// somebody matches, and then emptied and filled in one turn.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/class_level_lists.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "table/record.h"

namespace lanshan::recognition {

struct DegreeFill {
  enum class Kind { Filled, Nobody, Busy };
  Kind kind = Kind::Nobody;
  std::size_t rows = 0;
};

struct DegreePrintRows {
  static constexpr const char* kNobody = "该系列该级别无申报认定人员！";
  static constexpr const char* kBusy = "其他用户正在打印人员名单，请稍后再打印！";

  // The code tables the rows are named from, loaded once.
  struct Names {
    std::vector<data::CodeName> level, specgrp, klass, educ, owner, proff, spefield;
    static Names load(const platform::Places& places, const data::FolderSettings& folders);
  };

  // Names are text (UTF-8), as readCodeNames gives them.
  // The NAME of the entry whose trimmed code equals the trimmed `code`;
  // 4 blanks when none does; a blank code stays blank.
  static std::string nameOf(const std::vector<data::CodeName>& list, std::string_view code);
  // The specialty: DSPEC1 for codes beginning 411, 432 or 716; the
  // SPEFIELD.DBF name for another 3-character code (24 blanks when none);
  // empty for a shorter code.
  static std::string specialty(const Names& names, std::string_view dspec,
                               const std::string& dspec1Text);
  // NPROFF: a 3-character code (blanks at both ends not counted) named from
  // PROFF.DBF, 4 blanks when none; anything else as stored.
  static std::string title(const Names& names, std::string_view nproff);

  // One row of DEGREE.DBF made from a person of PERB.DBF.
  static void compose(const Names& names, const table::Record& person, table::Record& row);

  // Throws table::TableError for an unreadable table.
  static DegreeFill fill(const platform::Places& places, const data::FolderSettings& folders,
                         std::string_view level, std::string_view series);
};

}  // namespace lanshan::recognition
