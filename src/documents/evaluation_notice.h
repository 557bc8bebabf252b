#pragma once
// The text of an evaluation notice (PRINT3): the head, the committee
// sentence, the person lines and the qualification-date line of the persons
// of one document number, in notice order.
#include <string>
#include <vector>

#include "documents/applicant_notice_person.h"
#include "documents/exact_names.h"
#include "text/dates.h"

namespace lanshan::documents {

struct EvaluationNotice {
  struct Head {
    std::string prefixWord;      // TITLE of the document parameters
    std::string committeeName;   // of the lead person's committee
    std::string departmentName;  // the addressed department, "" when none
    text::Date evaluationDate;   // of the lead person's committee
  };

  static std::string numberLine(std::string_view prefixWord, std::string_view fileno);
  // The two subject lines; `levelWords` ("初级职务" here) move to the second
  // line when the first part is longer than 26 bytes.
  static std::vector<std::string> subjectLines(std::string_view leadName, int persons,
                                               std::string_view levelWords);

  // Lines of head and body; persons must not be empty.
  static std::vector<std::string> compose(const Head& head,
                                          const std::vector<ApplicantNoticePerson>& persons,
                                          const ExactNames& titles);
};

}  // namespace lanshan::documents
