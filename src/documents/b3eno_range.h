#pragma once
// The document numbers of a range that are borne by somebody, in ascending
// order: each borne by applicants (their record numbers, in record order)
// or, when no applicant bears it, by recognised persons. Only the numbers
// that occur in the tables are visited, however wide the range.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::documents {

class B3enoRange {
 public:
  struct Bearer {
    long long number;
    std::uint32_t recno;
  };
  struct Step {
    long long number;
    bool recognised = false;            // no applicant bears it: a recognition notice
    std::vector<std::uint32_t> applicants;  // record order
    // The number as the recognition notice is asked for it: 8 characters,
    // right-aligned.
    std::string paddedNumber() const;
  };

  // A stored ZC_FILENO as a whole number: leading blanks skipped, the digits
  // that follow; nullopt for a blank or a text that starts with no digit
  // (a person who awaits a document bears no number, not number 0).
  static std::optional<long long> wholeNumber(std::string_view stored);

  // `applicants` in record order; `recognised` in any order.
  static std::vector<Step> steps(long long first, long long last,
                                 const std::vector<Bearer>& applicants,
                                 const std::vector<long long>& recognised);
};

}  // namespace lanshan::documents
