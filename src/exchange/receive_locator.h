#pragma once
// Where the receiving of applicant files from below finds its file at the
// chosen place: the basic units' file; the file of each department of the
// subordinate-unit list (named as receive_file_names.h says), in the order
// of that list; and,
// failing those, the unit's own upward file. Each file found is counted as
// the audit will see it: at a top-level receiver the applicants of initial
// committees (committee beginning with "4") in PER000.DBF and in the own
// file do not count, since the audit removes them from files of those
// names there; in a department's file every record counts.
//
// Files come from other offices: a damaged one is a TableError naming it;
// one without the committee field that the count reads is a
// ReceivedFileFault. A department's file that cannot be read does not
// keep the others from being offered. Nothing is written.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "exchange/place_file.h"
#include "platform/places.h"

namespace lanshan::exchange {

struct LocatedFile {
  PlaceFile file;
  std::uint32_t count = 0;  // the records that count
};

struct FoundDepartment {
  std::string code;  // trimmed, as the audit is told the sender
  std::string name;
  LocatedFile received;
};

struct DepartmentScan {
  bool noDepartments = true;            // SUBCOMP.DBF holds no record
  std::vector<FoundDepartment> found;   // departments whose file holds a record, in table order
  // A department's file that cannot be read (damaged, without the fields
  // the count needs) is passed over; what the operator is told of it, in
  // table order.
  std::vector<std::string> unreadable;
};

class ReceiveLocator {
 public:
  ReceiveLocator(const platform::Places& places, const data::LoginState& state,
                 data::ExchangePlace place);

  // PER000.DBF; nullopt when it is not at the place.
  std::optional<LocatedFile> basicUnitFile() const;
  DepartmentScan departments() const;
  // The unit's own upward file; nullopt when it is not there (or the own
  // unit code makes no file name).
  std::optional<LocatedFile> ownUpwardFile() const;

 private:
  std::optional<LocatedFile> lookUp(const std::string& name, bool initialCommitteesCount) const;

  const platform::Places& places_;
  const data::LoginState& state_;
  data::ExchangePlace place_;
  bool topLevel_;
};

}  // namespace lanshan::exchange
