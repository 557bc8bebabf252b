#pragma once
// The receipt of the units distributed from above: the received unit list
// replaces the installation's own (SUBCOMP.DBF when a level-1 installation
// finds one at the place, SSUBCOMP.DBF otherwise), the own unit code in
// COMPANY.DBF becomes the list's first code, and FIRSTGRP.DBF and
// POINTER.DBF, when the place holds them, replace the committees and their
// counters.
//
// The files come from another office and are checked before anything is
// overwritten: the fields the system reads, none narrower than the
// installation's own; at least one unit, every unit code all digits of its
// level's length and not ending in "000" (whatever it begins with: the own
// unit code becomes the first), no code twice, names that fit, in GBK and
// without control characters; committee codes "4" and one or two digits,
// sub-committee codes of 3 digits, counters that are numbers of at most 4
// digits, and a counter for every committee. A file that fails is refused
// with a message naming it and what is wrong, and nothing changes. The
// installation's tables keep their own structure: the received rows are
// taken field by field, other fields of the received files are left out.
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "data/subordinate_units.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::admin {

struct ReceiptOutcome {
  enum class Kind {
    Received,  // the list (and the committees, when they came) replaced
    Missing,   // no unit list at the place: nothing changed
    Refused,   // a received file failed its check, or could not be read: nothing changed
    Failed,    // the installation's tables could not be written
  };
  Kind kind = Kind::Missing;
  // The stop boxes to show, in order ("系统信息").
  std::vector<std::string> messages;
  data::SubordinateList list = data::SubordinateList::Subcomp;
  std::string ownUnitCode;   // the code written into COMPANY.DBF
  bool committees = false;  // FIRSTGRP.DBF and POINTER.DBF were received
};

class UnitListMover {
 public:
  UnitListMover(const platform::Places& places, const data::FolderSettings& folders,
                std::string ownUnitCode);

  ReceiptOutcome receive(data::ExchangePlace place) const;

  // The refusals of a received file (nullopt: it may be taken). The codes
  // need not begin with the receiver's own: receiving sets the own code to
  // the list's first.
  static std::optional<std::string> checkUnitList(const table::Table& received,
                                                  data::SubordinateList list);
  static std::optional<std::string> checkCommittees(const table::Table& firstgrp,
                                                    const table::Table& pointer);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string ownUnitCode_;
};

}  // namespace lanshan::admin
