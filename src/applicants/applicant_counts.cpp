#include "applicants/applicant_counts.h"

#include "data/applicant_condition.h"
#include "data/perbase.h"
#include "data/table_paths.h"
#include "table/table.h"

namespace lanshan::applicants {

ApplicantCounts ApplicantCounts::of(const platform::Places& places,
                                    const data::FolderSettings& folders) {
  ApplicantCounts counts;
  const auto perbase =
      table::Table::open(data::TablePaths::dbf(places, folders, data::Perbase::kFileName));
  perbase.forEach([&counts](const table::Record& r) {
    ++(data::ApplicantCondition::numbered(r) ? counts.numbered : counts.unnumbered);
  });
  return counts;
}

}  // namespace lanshan::applicants
