#pragma once
// The members of the result dialog family and their modes: the mode word a
// bar opens a member with, the window caption, the condition a confirmed
// choice makes over PERBASE.DBF (the level, the committee, the member's
// clauses and its own rule for when the applicant number must be set), and
// the message when nobody meets it.
//
// DB_COMBO, PGPY_COMBO and PS_COMBO know their mode by the beginning of
// the word ("PRINTT" is "PRINT"); ZHB_COMBO compares the word whole, so
// "PS" and "PSB" are two modes; YLB_COMBO has one mode and takes no word.
#include <optional>
#include <string>
#include <string_view>

#include "evaluation/result_condition.h"

namespace lanshan::evaluation {

class ResultDialogMode {
 public:
  enum class Member { Db, Pgpy, Ps, Zhb, Ylb };
  enum class Mode { Input, Check, Print, Pgpy, Psb, Ps, ZcPrint, ZcFile, Overview };

  // The mode of a member opened with `word`; nullopt for a word the member
  // does not know (DB_COMBO's "DEGREE" is the recognised persons' list, not
  // a result dialog).
  static std::optional<ResultDialogMode> of(Member member, std::string_view word);

  Member member() const { return member_; }
  Mode mode() const { return mode_; }
  // The form's name: "DB_COMBO", "PGPY_COMBO", …
  const char* formName() const;
  std::string caption() const;

  // Whether the level list offers the junior level alone (ZHB_COMBO's
  // "ZC_FILE": documents are issued here to junior applicants only).
  bool juniorOnly() const;
  // The level as the mode prints it and hands it on: the level's name,
  // for ZHB_COMBO followed by the kind and order of the applicants listed.
  std::string printedLevel(std::string_view levelName) const;

  // Whether the applicant number must be set for an applicant to be chosen.
  bool numberRequired(std::string_view level, std::string_view committee) const;
  // Level, committee, the member's clauses, then the applicant number.
  ResultCondition condition(std::string_view level, std::string_view committee) const;

  // The message and its title when nobody meets the condition.
  std::string nobodyMessage(std::string_view level) const;
  std::string nobodyTitle() const;

  bool operator==(const ResultDialogMode&) const = default;

 private:
  ResultDialogMode(Member member, Mode mode) : member_(member), mode_(mode) {}
  Member member_;
  Mode mode_;
};

}  // namespace lanshan::evaluation
