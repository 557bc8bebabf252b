#pragma once
// The export of the audited results of the committees authorised by the
// city ("授权评委会评审结果上报"): SPERBnnn.DBF at the chosen place, with the
// structure of PERBASE.DBF and, in record order, every applicant of the
// export set: the vote result audited (TPCHECK not blank), committee "133"
// or one beginning with "5", numbered, with a vote result, and, for an
// exceptional promotion (class "04"), with an exceptional-review result.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::exchange {

struct ExportCounts {
  int senior = 0;              // committee "133"
  int seniorPassed = 0;        // of them with TPRESULT "1"
  int intermediate = 0;        // committees beginning with "5"
  int intermediatePassed = 0;
};

struct AuthorisedExport {
  // The refusal when the own unit is not set up well enough to export
  // (COMPANY.DBF without a record, or a DEPART shorter than 3 characters
  // once trimmed); nullopt when it is. Throws TableError.
  static std::optional<std::string> ownUnitRefusal(const platform::Places& places,
                                                   const data::FolderSettings& folders);

  // The installation's PERBASE.DBF, opened shared. Throws TableError.
  static table::Table applicants(const platform::Places& places,
                                 const data::FolderSettings& folders);
  static table::Predicate exportSet(const table::Table& perbase);
  static ExportCounts count(const table::Table& perbase, const table::Predicate& exportSet);

  // The question before the export (asked when either count is above 0).
  static std::string question(const ExportCounts& counts);

  // Writes the export set to `target` in full beside it and then puts it in
  // place, replacing a file of that name; no structural-index flag. Returns
  // the number of records written. Throws TableError (nothing stands under
  // the name unless the whole file was written).
  static std::uint32_t write(const table::Table& perbase, const table::Predicate& exportSet,
                             const std::filesystem::path& target);

  // The end message: `driver6Name` the place as the dispatcher returned it,
  // `target` the path built from it.
  static std::string endMessage(const std::string& driver6Name, const std::string& target);
  // The message when the place does not take the file.
  static std::string unwritable(const std::string& driver6Name, const std::string& target,
                                const std::string& why);
  // Which place a driver6_name names.
  static data::ExchangePlace placeOf(const std::string& driver6Name);
};

}  // namespace lanshan::exchange
