#pragma once
// What the results dialog hands to TOPRN when it selects passed junior
// applicants for documents: its condition over PERBASE.DBF, the committee
// chosen in it, and the texts of the caption.
#include <string>

#include "evaluation/result_condition.h"

namespace lanshan::documents {

struct ToprnHandOver {
  evaluation::ResultCondition condi;
  std::string committee;      // the chosen committee's code
  std::string levelText;      // levelname
  std::string committeeName;  // specgrpname, empty when not found

  // The committee the condition asks for (its SPECGRP test), trimmed.
  static std::string committeeOf(const evaluation::ResultCondition& condi);
};

}  // namespace lanshan::documents
