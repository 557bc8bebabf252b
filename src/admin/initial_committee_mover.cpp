/*
 * Takes a row out of one list and puts it into the other by comparing codes, without sorting the
 * rows already there.
 */
#include "admin/initial_committee_mover.h"

#include <stdexcept>

namespace lanshan::admin {

std::size_t InitialCommitteeMover::insertionPoint(const std::vector<SubCommitteeRow>& receiving,
                                                  std::string_view code) {
  // In an unsorted list this test changes the result: into 305, 301 the code 303 goes last, since
  // 301 is smaller, although 305 is greater.
  if (receiving.empty() || receiving.back().code < code) return receiving.size();
  for (std::size_t i = 0; i < receiving.size(); ++i)
    if (receiving[i].code > code) return i;
  return receiving.size();
}

std::size_t InitialCommitteeMover::move(std::vector<SubCommitteeRow>& giving, std::size_t index,
                                        std::vector<SubCommitteeRow>& receiving) {
  if (index >= giving.size()) throw std::out_of_range("no such row to move");
  SubCommitteeRow row = giving[index];
  giving.erase(giving.begin() + static_cast<std::ptrdiff_t>(index));
  const std::size_t at = insertionPoint(receiving, row.code);
  receiving.insert(receiving.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  return at;
}

}  // namespace lanshan::admin
