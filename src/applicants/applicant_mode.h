#pragma once
// The mode words of the applicant selection: which bar opened the condition
// dialog F_COMBO, what it shows, which applicants and committee lists it
// offers and which form it hands the condition to. A word beginning with
// "PRINT" is a print mode; every other word counts only whole.
#include <string>
#include <string_view>

namespace lanshan::applicants {

class ApplicantMode {
 public:
  enum class Word { Modify, Delete, DelFirstOne, ShowJc, ShowZg, Query, Print, Other };
  // The committee lists of the dialog. Full: the senior and intermediate
  // committees of SPECGRP.DBF, the junior ones followed by the initial
  // committees. The other two hold only the initial committees in the junior
  // list (one blank row when there is none); LeaveOutReceived also leaves
  // the committees flagged RCVTOKEN out of the senior and intermediate lists.
  enum class Committees { Full, InitialJuniorOnly, LeaveOutReceived };

  explicit ApplicantMode(std::string word);

  const std::string& word() const { return word_; }
  Word kind() const { return kind_; }

  // The dialog's caption; empty for a word it does not know.
  std::string caption() const;
  // Whether the mode selects numbered applicants (CODE not blank) or
  // unnumbered ones.
  bool numbered() const;
  Committees committees() const;
  // The print choice PRNOUT takes the condition; every other mode goes to
  // the person list PCHOICE.
  bool printing() const { return kind_ == Word::Print; }
  // PRINT1 lists by unit, then level (INDEXSTR); every other print mode by
  // level, then specialty (DBMDSTR).
  bool byUnit() const { return word_ == "PRINT1"; }
  // The person list removes what it lists.
  bool deletes() const { return kind_ == Word::Delete || kind_ == Word::DelFirstOne; }

 private:
  std::string word_;
  Word kind_;
};

}  // namespace lanshan::applicants
