#pragma once
// One row of the printed applicant lists (the print work table
// PERBASE0.DBF): what is written for a chosen applicant, every value text,
// codes turned into names, with the college-length suffix of the
// educations and the specialty text of qualified specialties and teachers.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "applicants/print_code_names.h"
#include "table/record.h"

namespace lanshan::applicants {

struct ApplicantPrintRow {
  using Values = std::vector<std::pair<std::string, std::string>>;  // field, value

  // The fields of PERBASE0.DBF in table order, with their values for the
  // applicant at `position` (from 1) of the candidate list.
  static Values of(const table::Record& applicant, int position, const PrintCodeNames& names);

  // An education's name with its length suffix: for titles "259" and "243"
  // and the education "07", "三" for a qualifier beginning with "1" and "二"
  // for one beginning with "2" after the trimmed name.
  static std::string education(std::string_view name, std::string_view educ,
                               std::string_view nproff, std::string_view dspec1);
  // The specialty text: the name of DSPEC, "(武功类)" or "(非武功类)" after it
  // for "581"; the whole qualifier for "411", "432" and "716"; then, for the
  // teachers of titles "149" at committee "123" and of "249", the stage
  // "(高中)", "(初中)" or "(小学)" of a qualifier beginning "1", "2" or "3"
  // (for "716" the qualifier from its second character on).
  static std::string specialty(std::string_view name, std::string_view dspec,
                               std::string_view dspec1, std::string_view nproff,
                               std::string_view specgrp);
};

}  // namespace lanshan::applicants
