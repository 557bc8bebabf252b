#include "exchange/upload_candidates.h"

#include <algorithm>
#include <string_view>

#include "data/perbase.h"
#include "data/selection_rows.h"
#include "data/table_catalogue.h"
#include "text/strings.h"

namespace lanshan::exchange {

namespace {

const table::Field* plainField(const table::Table& t, std::string_view name) {
  const int i = t.fieldIndex(name);
  if (i < 0) return nullptr;
  const table::Field& f = t.fields()[static_cast<std::size_t>(i)];
  return f.type == table::FieldType::Memo ? nullptr : &f;
}

}  // namespace

// The order INDEXSTR of the records with a blank CODE, read from their
// bytes: each key (COMPANY then LEVEL, as stored) is kept in one buffer,
// the keys all of one width, compared as unsigned bytes, ties in record
// order.
std::vector<std::uint32_t> UploadCandidates::walk(const table::Table& perbase) {
  const table::Field* code = plainField(perbase, "CODE");
  const table::Field* company = plainField(perbase, "COMPANY");
  const table::Field* level = plainField(perbase, "LEVEL");
  if (!code || !company || !level)  // the general way names what is missing
    return perbase.order(data::Perbase::indexStr(),
                         [](const table::Record& r) { return r.isBlank("CODE"); });
  const auto width = static_cast<std::size_t>(company->length + level->length);
  std::vector<std::uint32_t> recnos;
  std::string keys;
  perbase.scanBytes([&](std::string_view bytes, std::uint32_t recno) {
    for (char c : bytes.substr(static_cast<std::size_t>(code->offset),
                               static_cast<std::size_t>(code->length)))
      if (c != ' ' && c != '\0') return true;
    recnos.push_back(recno);
    keys.append(bytes.substr(static_cast<std::size_t>(company->offset),
                             static_cast<std::size_t>(company->length)));
    keys.append(bytes.substr(static_cast<std::size_t>(level->offset),
                             static_cast<std::size_t>(level->length)));
    return true;
  });
  std::vector<std::uint32_t> at(recnos.size());
  for (std::size_t i = 0; i < at.size(); ++i) at[i] = static_cast<std::uint32_t>(i);
  const auto key = [&](std::uint32_t i) { return std::string_view(keys).substr(i * width, width); };
  const auto before = [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); };
  // Tables are often entered unit by unit: then they are in order already.
  if (!std::is_sorted(at.begin(), at.end(), before)) std::stable_sort(at.begin(), at.end(), before);
  std::vector<std::uint32_t> out;
  out.reserve(at.size());
  for (std::uint32_t i : at) out.push_back(recnos[i]);
  return out;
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
