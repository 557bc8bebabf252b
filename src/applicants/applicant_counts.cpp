/*
 * Counts the applicants in one pass over PERBASE, putting each record under exactly one of two
 * counters.
 */
#include "applicants/applicant_counts.h"

#include "data/applicant_condition.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "table/table.h"

namespace lanshan::applicants {

ApplicantCounts ApplicantCounts::of(const platform::Places& places,
                                    const data::FolderSettings& folders) {
  ApplicantCounts counts;
  const auto perbase = data::TableCatalogue::open(places, folders, data::TableCatalogue::kPerbase);
  perbase.forEach([&counts](const table::Record& r) {
    // The parentheses matter: the conditional picks the counter itself, and ++ then raises it.
    ++(data::ApplicantCondition::numbered(r) ? counts.numbered : counts.unnumbered);
  });
  return counts;
}

}  // namespace lanshan::applicants
