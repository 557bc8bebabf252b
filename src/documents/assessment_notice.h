#pragma once
// The text of a test-and-assessment notice (PRINT_K): applicants who passed
// the specialty ability test and their unit's assessment. The prefix word
// is fixed; the level words follow the lead person's committee.
#include <string>
#include <vector>

#include "documents/applicant_notice_person.h"
#include "documents/exact_names.h"
#include "text/dates.h"

namespace lanshan::documents {

struct AssessmentNotice {
  struct Head {
    std::string committeeName;  // from SPECGRP.DBF, whatever the code
    std::string unitName;       // the level-1 unit of the lead applicant number
    text::Date assessmentDate;  // KDATE of the number's row of ZC_FDATE.DBF
  };

  static std::string numberLine(std::string_view fileno);
  // "高级职务", "中级职务" or "初级职务" by the first character of the
  // committee code (the fourth of the applicant number).
  static std::string levelWords(std::string_view applicantCode);

  static std::vector<std::string> compose(const Head& head,
                                          const std::vector<ApplicantNoticePerson>& persons,
                                          const ExactNames& titles);
};

}  // namespace lanshan::documents
