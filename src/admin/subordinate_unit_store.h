#pragma once
// The rules of the subordinate units over the list the installation
// administers (SUBCOMP.DBF at a level-1 installation, SSUBCOMP.DBF at any
// other): the proposed own part, the refusals of SUBCOMP, and adding,
// modifying and deleting a unit. A plain class; each call opens the list
// and closes it again.
//
// An own part is three digits and unique within the list (compared as the
// three characters); names are unique after trimming (compared exactly); a
// stored code is the parent part (the first 3 or 6 characters of the own
// unit code) followed by the own part. A unit to modify or delete is found
// by its record number and must still be the unit the operator chose.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draft_fields.h"
#include "data/login_state.h"
#include "data/subordinate_units.h"
#include "platform/places.h"

namespace lanshan::admin {

// The list an installation administers, by the level-1 test of its code.
data::SubordinateList administeredList(std::string_view ownUnitCode);

// What SUBCOMP's boxes hold: the unit's own part of its code ("CODE") and
// its name ("NAME").
struct SubordinateUnitDraft {
  std::string ownPart;
  std::string name;

  static const data::DraftFields<SubordinateUnitDraft>& fields();
};

struct UnitOutcome {
  enum class Kind {
    Done,       // written
    Unchanged,  // a modification that changed nothing: nothing written
    Refused,     // a duplicate code or name: `message`
    Incomplete,  // a code of other than three digits, or no name: `message`
    Failed,     // a table could not be read or written, or the unit is gone: `message`
    Cancelled,  // the deletion's question was answered Cancel
  };
  Kind kind = Kind::Done;
  std::string message;
  // After an addition: the own part proposed for the next unit.
  std::string proposal;
};

class SubordinateUnitStore {
 public:
  SubordinateUnitStore(const platform::Places& places, const data::FolderSettings& folders,
                       std::string ownUnitCode);

  data::SubordinateList list() const { return list_; }
  // The first 3 (SUBCOMP.DBF) or 6 (SSUBCOMP.DBF) characters of the own unit code.
  const std::string& parentPart() const { return parent_; }
  // The characters of a stored code after the parent part.
  std::string ownPartOf(std::string_view code) const;

  // The rows in record order; throws table::TableError.
  std::vector<data::SubordinateUnit> units() const;
  std::uint32_t count() const;

  // The own part of the last record plus 1, or "001" for an empty list.
  std::string proposal() const;
  // The own part after `ownPart`, three digits; after "999" (or a part that
  // is not three digits) the lowest three digits not yet in the list.
  std::string nextOwnPart(std::string_view ownPart) const;

  // What entering the name field says when the code is missing or zero.
  static std::optional<std::string> nameEntryRefusal(std::string_view code);

  UnitOutcome add(std::string_view ownPart, std::string_view name) const;
  UnitOutcome modify(const data::SubordinateUnit& unit, std::string_view ownPart,
                     std::string_view name) const;
  // Opens the list for exclusive use, asks, deletes and packs.
  UnitOutcome remove(const data::SubordinateUnit& unit,
                     const std::function<bool(const std::string& question)>& confirm) const;

 private:
  std::filesystem::path path() const;
  bool parentComplete() const;

  const platform::Places& places_;
  const data::FolderSettings& folders_;
  data::SubordinateList list_;
  std::string parent_;
};

}  // namespace lanshan::admin
