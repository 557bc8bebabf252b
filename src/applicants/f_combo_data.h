#pragma once
// What the applicant condition dialog F_COMBO reads: the lists of levels,
// committees and application types of its mode, loaded when it opens, the
// junior sub-committees of an initial committee and the specialties of a
// committee. Every call opens its code tables shared and closes them; a
// table that cannot be read throws table::TableError, which the form shows.
#include <string>
#include <string_view>
#include <vector>

#include "applicants/applicant_mode.h"
#include "data/code_list.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::applicants {

struct FcomboLists {
  data::CodeList levels;
  data::CodeList senior, intermediate, junior;
  data::CodeList classes;
  int specialtyNameWidth = 0;

  // The committee list of a level, by the second character of its code:
  // "1" senior, "2" intermediate, "3" junior; none for any other.
  const data::CodeList& committeesOf(std::string_view level) const;
};

class FcomboData {
 public:
  FcomboData(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  FcomboLists load(const ApplicantMode& mode) const;

  // The junior sub-committees (SUBCODE) of an initial committee, in the
  // record order of FIRSTGRP.DBF; none for a committee without rows.
  std::vector<std::string> members(std::string_view committee) const;

  // The specialties of a committee. An initial committee (its code begins
  // with "4") offers, for each of its sub-committees in turn, the rows of
  // SPEFIELD.DBF in that sub-committee's range, a specialty of two ranges
  // twice; any other committee the rows in its own range. A list that would
  // be empty is one blank row.
  data::CodeList specialties(std::string_view committee,
                             const std::vector<std::string>& members) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::applicants
