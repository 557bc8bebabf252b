#pragma once
// The person lines of an applicant notice. The persons come in notice order;
// a group is a run of persons with the same title pair, a unit run a run of
// the same unit within a group. Each group ends in the sentence that names
// its count and titles, cut by the list breaker.
#include <string>
#include <vector>

#include "documents/applicant_notice_person.h"
#include "documents/exact_names.h"

namespace lanshan::documents {

class PersonLines {
 public:
  // `oddSpace`: evaluation notices add a half-width space after a name form
  // (or a unit) of an odd number of bytes, so that columns of names stay
  // aligned; test-and-assessment notices do not.
  PersonLines(bool oddSpace, const ExactNames& titles, std::vector<std::string>& out);

  // The first person of the notice, whose line begins with `start` instead
  // of the indent, unit and name form.
  void begin(const ApplicantNoticePerson& p, std::string start);
  void add(const ApplicantNoticePerson& p);
  // Closes the last group.
  void finish();

 private:
  std::string nameWithSpace(const std::string& nameForm) const;
  void closeGroup();

  bool oddSpace_;
  const ExactNames& titles_;
  std::vector<std::string>& out_;
  bool started_ = false;
  std::string line_;
  int groupCount_ = 0;
  ApplicantNoticePerson last_;
};

}  // namespace lanshan::documents
