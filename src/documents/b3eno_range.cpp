/*
 * Parses stored document numbers and merges the numbers borne by applicants and by recognised
 * persons into one ascending list of steps. Sorted containers provide both the order and the
 * removal of duplicates.
 */
#include "documents/b3eno_range.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace lanshan::documents {

std::string B3enoRange::Step::paddedNumber() const {
  char buf[32];
  // The width is a minimum: 2002001 gets one leading blank, and a longer number is not cut.
  std::snprintf(buf, sizeof buf, "%8lld", number);
  return buf;
}

std::optional<long long> B3enoRange::wholeNumber(std::string_view stored) {
  std::size_t i = 0;
  while (i < stored.size() && stored[i] == ' ') ++i;
  long long v = 0;
  std::size_t digits = 0;
  for (; i < stored.size() && stored[i] >= '0' && stored[i] <= '9'; ++i, ++digits) {
    // Eighteen digits always fit a long long. A nineteenth gives nullopt instead of an overflow.
    if (digits >= 18) return std::nullopt;  // beyond any document number
    v = v * 10 + (stored[i] - '0');
  }
  if (digits == 0) return std::nullopt;
  return v;
}

std::vector<B3enoRange::Step> B3enoRange::steps(long long first, long long last,
                                                const std::vector<Bearer>& applicants,
                                                const std::vector<long long>& recognised) {
  std::vector<Step> out;
  if (first > last) return out;
  std::map<long long, std::vector<std::uint32_t>> byNumber;
  for (const Bearer& b : applicants)
    if (b.number >= first && b.number <= last) byNumber[b.number].push_back(b.recno);
  // Several recognised persons with one number leave a single entry here, so the number becomes
  // one step.
  std::set<long long> numbers;
  for (const auto& [n, recnos] : byNumber) numbers.insert(n);
  for (long long n : recognised)
    if (n >= first && n <= last) numbers.insert(n);
  for (long long n : numbers) {
    Step s;
    s.number = n;
    const auto it = byNumber.find(n);
    // Applicants take precedence: if 20020007 is borne by an applicant and a recognised person,
    // the step lists the applicant only and is not marked recognised.
    if (it != byNumber.end())
      s.applicants = it->second;
    else
      s.recognised = true;
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace lanshan::documents
