/*
 * Settles the notice type from the committee code alone where it can, and otherwise from the
 * committee's table row, with "P" as the fallback.
 */
#include "documents/committee_notice_type.h"

#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::documents {

std::string CommitteeNoticeType::of(const platform::Places& places,
                                    const data::FolderSettings& folders,
                                    std::string_view committee) {
  const std::string code = text::trim(committee);
  // The test for an empty code must come first, since code[0] needs a character. Both cases return
  // before the table is opened.
  if (code.empty() || code[0] == '4') return kEvaluation;
  const auto t = data::TableCatalogue::open(places, folders, data::TableCatalogue::kSpecgrp);
  if (!t.hasField("PTYPE")) return kEvaluation;
  const auto at = t.locate([&](const table::Record& r) { return text::trim(r.text("CODE")) == code; });
  if (!at) return kEvaluation;
  const std::string type = text::trim(t.read(*at).text("PTYPE"));
  return type.empty() ? kEvaluation : type;
}

}  // namespace lanshan::documents
