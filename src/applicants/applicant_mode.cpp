/*
 * Reduces the mode word to a kind once, at construction, and answers the later questions from that
 * kind. The word itself is kept because the print modes share one kind and differ only in their
 * text.
 */
#include "applicants/applicant_mode.h"

#include <utility>

namespace lanshan::applicants {
namespace {

// Matching is case-sensitive. "PRINT1" is Print by its first five characters, while "MODIFY1" is
// Other; a word shorter than five is compared as it is.
ApplicantMode::Word kindOf(std::string_view word) {
  using W = ApplicantMode::Word;
  if (word.substr(0, 5) == "PRINT") return W::Print;
  if (word == "MODIFY") return W::Modify;
  if (word == "DELETE") return W::Delete;
  if (word == "DEL_FIRST_ONE") return W::DelFirstOne;
  if (word == "SHOW_JC") return W::ShowJc;
  if (word == "SHOW_ZG") return W::ShowZg;
  if (word == "QUERY") return W::Query;
  return W::Other;
}

}  // namespace

// kind_ is read from word_, not from the moved argument, so word_ must stay declared before kind_.
ApplicantMode::ApplicantMode(std::string word) : word_(std::move(word)), kind_(kindOf(word_)) {}

std::string ApplicantMode::caption() const {
  switch (kind_) {
    case Word::Modify: return " 修改人员选择条件";
    case Word::Delete:
    case Word::DelFirstOne: return " 删除人员选择条件";
    case Word::ShowJc:
    case Word::ShowZg: return "混合条件查询条件";
    case Word::Query: return "评审结果选择条件";
    case Word::Print: return "打印人员选择条件";
    case Word::Other: break;
  }
  return {};
}

// DelFirstOne shares its caption with Delete, yet it selects numbered applicants and Delete
// unnumbered ones.
bool ApplicantMode::numbered() const {
  return kind_ == Word::Query || kind_ == Word::ShowZg || kind_ == Word::DelFirstOne;
}

ApplicantMode::Committees ApplicantMode::committees() const {
  switch (kind_) {
    case Word::Query:
    case Word::DelFirstOne: return Committees::LeaveOutReceived;
    case Word::ShowZg: return Committees::InitialJuniorOnly;
    // Covers Modify, Delete, ShowJc, Print and unknown words.
    default: return Committees::Full;
  }
}

}  // namespace lanshan::applicants
