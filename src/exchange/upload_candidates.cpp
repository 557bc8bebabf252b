#include "exchange/upload_candidates.h"

#include "data/perbase.h"
#include "data/selection_rows.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::exchange {

std::vector<std::uint32_t> UploadCandidates::walk(const table::Table& perbase) {
  return perbase.order(data::Perbase::indexStr(),
                       [](const table::Record& r) { return r.isBlank("CODE"); });
}

std::vector<UploadCandidate> UploadCandidates::load(const platform::Places& places,
                                                    const data::FolderSettings& folders) {
  const auto perbase = data::TableCatalogue::open(places, folders, data::TableCatalogue::kPerbase,
                                                  table::Access::Shared);
  std::vector<UploadCandidate> out;
  for (std::uint32_t recno : walk(perbase)) {
    const table::Record r = perbase.read(recno);
    UploadCandidate c;
    c.recno = recno;
    c.id = text::trim(r.text("ID"));
    c.row = data::SelectionRows::applicant(r.text("NAME"), r.text("ID"));
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace lanshan::exchange
