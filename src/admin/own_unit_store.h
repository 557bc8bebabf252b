#pragma once
// What the own-unit forms read and write: the one record of COMPANY.DBF and
// the unit lists they offer. A plain class; each call opens its table
// shared and closes it; a table that cannot be read or written throws
// table::TableError, which the form shows.
#include <optional>
#include <string>
#include <vector>

#include "admin/own_unit_checks.h"
#include "data/draft_fields.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::admin {

struct OwnUnitRecord {
  std::string depart;  // the unit code
  std::string address, post, tel, person;

  // The fields by the names of COMPANY.DBF, as the forms' editors bind them.
  static const data::DraftFields<OwnUnitRecord>& fields();
};

class OwnUnitStore {
 public:
  OwnUnitStore(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  // The level-1 units of the city, which the first run offers.
  std::vector<UnitRow> entryRows() const;
  // The list the modification offers for a stored unit code.
  std::vector<UnitRow> modifyRows(const std::string& storedCode) const;
  // The first record of COMPANY.DBF; nullopt when it has none.
  std::optional<OwnUnitRecord> stored() const;
  // The first run's record, appended.
  void append(const OwnUnitRecord& unit) const;
  // The modification: the first record rewritten, or appended when there is none.
  void rewrite(const OwnUnitRecord& unit) const;

 private:
  std::filesystem::path code(const std::string& file) const;
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::admin
