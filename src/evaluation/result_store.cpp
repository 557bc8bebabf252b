/*
 * Finds, reads and changes applicant records by record number, keeping no table or list between
 * calls. Walks go through ordered(): select returns its whole list, while first, next and previous
 * pick one element of a list built anew. live and replace handle a single record and turn down one
 * that is out of range or deleted. The places and folders are held by reference and must outlive
 * the store.
 */
#include "evaluation/result_store.h"

#include <algorithm>

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "table/text_match.h"
#include "text/strings.h"

namespace lanshan::evaluation {

ResultStore::ResultStore(const platform::Places& places, const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

table::Table ResultStore::perbase(table::Access access) const {
  return data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kPerbase, access);
}

std::uint32_t ResultStore::count(const ResultCondition& condition) const {
  const auto t = perbase();
  return t.count(condition.over(t));
}

std::vector<std::uint32_t> ResultStore::select(const ResultCondition& condition,
                                               ApplicantOrder order) const {
  // Record numbers start at 1, so 0 adds no extra record to the list.
  return ordered(condition, order, 0);
}

std::vector<std::uint32_t> ResultStore::ordered(const ResultCondition& condition,
                                                ApplicantOrder order,
                                                std::uint32_t alsoIncluding) const {
  const auto t = perbase();
  const auto meets = condition.over(t);
  // The predicate captures locals by reference and is valid only inside this call.
  const table::Predicate where = [&](const table::Record& r) {
    return r.recno() == alsoIncluding || meets(r);
  };
  // Both branches use the same filter; only the sequence differs, and with it which applicant
  // counts as the neighbour.
  if (order == ApplicantOrder::Dbmdstr) return t.order(data::Perbase::dbmdStr(), where);
  return t.select(where);
}

std::optional<std::uint32_t> ResultStore::first(const ResultCondition& condition,
                                                ApplicantOrder order) const {
  const auto all = ordered(condition, order, 0);
  if (all.empty()) return std::nullopt;
  return all.front();
}

// The record `from` is kept in the walk so that its place is known also when
// it no longer meets the condition; the step then goes to its neighbour.
std::optional<std::uint32_t> ResultStore::next(const ResultCondition& condition,
                                               ApplicantOrder order, std::uint32_t from) const {
  // Suppose 3, 7 and 9 met the condition and 7 has just been changed so that it no longer does.
  // Including 7 still gives 3, 7, 9, and the step goes to 9. Without it the search would find
  // nothing and the walk would end early.
  const auto all = ordered(condition, order, from);
  auto at = std::find(all.begin(), all.end(), from);
  // The increment runs only after the search has succeeded, since the end iterator must not be
  // advanced.
  if (at == all.end() || ++at == all.end()) return std::nullopt;
  return *at;
}

std::optional<std::uint32_t> ResultStore::previous(const ResultCondition& condition,
                                                   ApplicantOrder order, std::uint32_t from) const {
  const auto all = ordered(condition, order, from);
  auto at = std::find(all.begin(), all.end(), from);
  // The first element has no predecessor, so it is ruled out before stepping back.
  if (at == all.end() || at == all.begin()) return std::nullopt;
  return *(at - 1);
}

std::optional<table::Record> ResultStore::live(std::uint32_t recno) const {
  const auto t = perbase();
  // The range is checked before the read; the lower bound turns down 0.
  if (recno < 1 || recno > t.recordCount()) return std::nullopt;
  auto r = t.read(recno);
  if (r.deleted()) return std::nullopt;
  return r;
}

bool ResultStore::replace(std::uint32_t recno,
                          const std::vector<std::pair<std::string, std::string>>& fields) const {
  return replace(recno, fields, {});
}

bool ResultStore::replace(std::uint32_t recno,
                          const std::vector<std::pair<std::string, std::string>>& texts,
                          const std::vector<std::pair<std::string, double>>& numbers) const {
  auto t = perbase();
  if (recno < 1 || recno > t.recordCount()) return false;
  auto r = t.read(recno);
  if (r.deleted()) return false;
  for (const auto& [field, value] : texts) r.setText(field, value);
  for (const auto& [field, value] : numbers) r.setNumber(field, value);
  // The fields are set on the copy in memory and reach the table together in this one write.
  t.write(r);
  return true;
}

std::optional<std::string> ResultStore::specialtyName(const std::string& dspec) const {
  const auto t = data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kSpefield);
  const auto at = t.locate(table::TextMatch::exact(t, "CODE", dspec));
  // An unknown code gives nullopt, which a caller can tell from a row whose name is blank.
  if (!at) return std::nullopt;
  return text::trimRight(t.read(*at).text("NAME"));
}

}  // namespace lanshan::evaluation
