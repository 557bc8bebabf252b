#pragma once
// The names a printed applicant list writes for the codes of a record,
// from the code tables loaded once for the whole list: the NAME of the
// first row, in physical order, whose CODE begins with the stored code, or
// a single space when there is none (a blank code included). A committee
// code beginning with "4" is an initial committee, named from POINTER.DBF
// by its exact code. A foreign-language or computer code "07" that its
// table lacks is "无合格成绩", the row the entry's list adds, as the
// displays show it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/code_names.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::applicants {

struct PrintCodeNames {
  // The name written for a code without a row.
  static constexpr const char* kNone = " ";

  data::CodeNames level, specgrp, klass, educ, spefield, proff, proff1, english, computer, noans;
  std::vector<std::pair<std::string, std::string>> initialCommittees;  // trimmed code, name

  // Opens each code table shared and closes it; throws table::TableError.
  static PrintCodeNames load(const platform::Places& places, const data::FolderSettings& folders);

  static std::string of(const data::CodeNames& table, std::string_view code);
  std::string committee(std::string_view code) const;
  // ENGLISH and COMPUTER.
  static std::string result(const data::CodeNames& table, std::string_view code);
};

}  // namespace lanshan::applicants
