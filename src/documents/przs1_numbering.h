#pragma once
// The older numbering of senior and intermediate certificates unit by unit.
// It shares PRZC1.DBF with the junior counter: record 1 is always the
// junior counter (seeded first when the table is empty, so that a unit's
// name is never read as a certificate number) and the units' rows are
// records 2 on: CODE (unit), NAME (unit name), CODE1 and CODE2 (the last
// senior and intermediate serial). A run gives the unit's applicants of the
// level who have a document number and no certificate number the serials
// after the unit's last, as plain digits in ZC_MID, in record order; the
// same numbers go into the copy of the applicant table in the BACK folder
// of the installation when there is one (matched by ID). It all runs under
// the installation's lock (data::InstallationBusy when it cannot be had);
// table failures throw table::TableError.
#include <string>
#include <utility>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

class Przs1Numbering {
 public:
  enum class Level { Senior, Intermediate };  // LEVEL "01", "02"
  struct Numbered {
    int count = 0;
    int first = 0;  // the first serial given; 0 when none
    int last = 0;   // the unit's last serial afterwards
    std::vector<std::uint32_t> recnos;  // the applicants numbered, record order
  };

  Przs1Numbering(const platform::Places& places, const data::FolderSettings& folders,
                 std::string mycompcode, std::string year)
      : places_(places), folders_(folders), mycompcode_(std::move(mycompcode)),
        year_(std::move(year)) {}

  // `unit`: a 3-digit unit code.
  Numbered number(const std::string& unit, const std::string& unitName, Level level) const;
  // The units already numbered (CODE and NAME of records 2 on), in the
  // order of their codes.
  std::vector<std::pair<std::string, std::string>> numberedUnits() const;
  // The copy of the applicant table the numbering keeps in step.
  std::filesystem::path backCopy() const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string mycompcode_;
  std::string year_;
};

}  // namespace lanshan::documents
