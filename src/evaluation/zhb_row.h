#pragma once
// One applicant as a row of the comprehensive tables (ZHB-PS.DBF) or of
// the passed list (ZC_PS.DBF): codes turned into the names of their code
// tables (a code missing from its table prints a single blank), numbers
// into text, and the results into words.
//
// The printed specialty is, in this order: the specialty's name; for the
// specialty "351" the name followed by "(武功类)" or "(非武功类)" as the
// qualifier begins with "1" or "2"; for "411", "432", "433" and "716" the
// whole qualifier instead; and for the title "149" at the committee "123"
// or the title "249" the school stage after it. An education of code "07"
// for the titles "259" and "243" is followed by "三" or "二", the length of
// the college course that the qualifier's first digit gives.
#include <optional>
#include <string>
#include <string_view>

#include "evaluation/print_work_table.h"
#include "evaluation/zhb_code_names.h"
#include "table/record.h"

namespace lanshan::evaluation {

enum class ZhbTable { Comprehensive, Passed };

struct ZhbSpecialtyApplicant {
  std::string_view dspec;      // the specialty code
  std::string_view dspec1;     // the qualifier
  std::string_view nproff;     // the title applied for
  std::string_view committee;  // SPECGRP
};

class ZhbRow {
 public:
  // Throws table::TableError when the applicant lacks a field read.
  static PrintWorkTable::Row of(const table::Record& applicant, const ZhbCodeNames& names,
                                ZhbTable table);

  // The printed specialty; `name` is the specialty's name in SPEFIELD.DBF.
  static std::string specialty(const ZhbSpecialtyApplicant& applicant,
                               const std::optional<std::string>& name);
  // The printed education of the code `educ`, whose name is `name`.
  static std::string education(const std::optional<std::string>& name, std::string_view educ,
                               std::string_view nproff, std::string_view dspec1);
};

}  // namespace lanshan::evaluation
