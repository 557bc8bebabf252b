#pragma once
// The school stage that a teacher's qualifier names: for the titles of
// teachers a qualifier (DSPEC1) beginning "1" stands for 高中 and one
// beginning "2" for 初中, and the printed specialty is followed by "(高中)"
// or "(初中)". Which applicants get the stage differs between the printed
// lists, so the rule is a parameter: a test of the title applied for
// (NPROFF) and the committee.
//
// For the specialty "716" the qualifier holds the subject after its stage
// digit, and the text printed is the qualifier without that digit.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::evaluation {

struct StageRule {
  std::function<bool(std::string_view nproff, std::string_view committee)> applies;

  // The object list of the ability test: titles beginning "149" or "249",
  // any committee.
  static StageRule teacherTitles();
  // The comprehensive tables and the passed list: the title "149" at the
  // committee "123", and the title "249" at every committee.
  static StageRule comprehensiveTables();
};

struct StageApplicant {
  std::string_view nproff;
  std::string_view committee;
  std::string_view dspec;   // the specialty code
  std::string_view dspec1;  // the qualifier
};

class StageSuffix {
 public:
  // "(高中)", "(初中)", or empty for a qualifier of no stage.
  static std::string of(std::string_view dspec1);
  // `text` with the stage of the applicant (specialty "716": the qualifier
  // without its stage digit), trimmed and followed by the stage; nullopt
  // when the rule does not apply or the qualifier names no stage.
  static std::optional<std::string> apply(const StageRule& rule, const StageApplicant& applicant,
                                          std::string_view text);
};

}  // namespace lanshan::evaluation
