#pragma once
// The committee's vote on an applicant: the four counts and the vote result
// they give. The counts add up when the committee total is the sum of the
// votes for, the votes against and the abstentions. The result is "1"
// (passed) when the total is above 0, the counts add up and at least two
// thirds of the total voted for, exactly two thirds included; "2" otherwise
// when the total is above 0; blank when the total is 0. The comparison is
// made in whole numbers, 3 × for ≥ 2 × total, never by division.
#include <optional>
#include <string>

namespace lanshan::evaluation {

struct VoteCounts {
  int total = 0;      // PWNO, 评委会总人数
  int votesFor = 0;   // PASSNO
  int against = 0;    // FAILNO
  int abstained = 0;  // NONENO

  bool addsUp() const { return total == votesFor + against + abstained; }
  bool operator==(const VoteCounts&) const = default;
};

class VoteRule {
 public:
  // TPRESULT for the counts: "1", "2" or "".
  static std::string result(const VoteCounts& counts);
  // The message that refuses counts which do not add up; nullopt for
  // counts that may be saved.
  static std::optional<std::string> refusal(const VoteCounts& counts);
};

}  // namespace lanshan::evaluation
