#pragma once
// The recognised junior persons awaiting a document (PERB.DBF): of a
// class, level "4", a department (the first six characters of CODE) and a
// blank ZC_FILENO. Before they are counted, codes written while a unit's
// code field was three characters wider are put right.
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "data/subordinate_units.h"
#include "documents/recognised_person.h"
#include "platform/places.h"

namespace lanshan::documents {

class RecognisedAwaiting {
 public:
  static constexpr std::size_t kMostDepartments = 300;

  RecognisedAwaiting(const platform::Places& places, const data::FolderSettings& folders);

  // Every record whose CODE has a blank seventh and "1", "2" or "3" as its
  // tenth character gets the first six, the tenth and the trimmed LEVEL.
  // Returns how many were rewritten. Throws data::InstallationBusy,
  // table::TableError.
  int repairShiftedCodes() const;
  // The departments of SUBCOMP.DBF, in table order, that have a person of
  // the class awaiting a document.
  std::vector<data::SubordinateUnit> departments(std::string_view cls) const;
  // The awaiting persons of the class in the department, ordered by EDATE
  // and then OSPECGRP.
  std::vector<RecognisedPerson> list(std::string_view cls, std::string_view department) const;
  // The list row: the row number right-aligned in 4, 4 spaces, the first
  // six characters of CODE, 4 spaces, NAME.
  static std::string row(int number, const RecognisedPerson& p);
  // Whether the class is the one whose persons share one document.
  bool graduates(std::string_view cls) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents
