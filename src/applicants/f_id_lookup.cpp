/*
 * Trims the typed text, opens the applicant table and returns the first record whose ID starts
 * with what is left.
 */
#include "applicants/f_id_lookup.h"

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/strings.h"

namespace lanshan::applicants {

std::optional<std::uint32_t> FidLookup::find(const platform::Places& places,
                                             const data::FolderSettings& folders,
                                             std::string_view typed) {
  // Trimming comes before the empty test, so blanks alone count as nothing typed and the table is
  // not even opened.
  const std::string digits = text::trim(typed);
  // An empty prefix would match the first applicant of the table.
  if (digits.empty()) return std::nullopt;
  const auto perbase = data::TableCatalogue::open(places, folders, data::TableCatalogue::kPerbase);
  return perbase.locate(table::TextMatch::prefix(perbase, "ID", digits));
}

}  // namespace lanshan::applicants
