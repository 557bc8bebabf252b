#pragma once
// One person of an applicant notice, as a row of the work tables FILE_CHK.DBF
// and FILE_CKK.DBF holds it (text trimmed).
#include <string>

#include "text/dates.h"

namespace lanshan::documents {

struct ApplicantNoticePerson {
  std::string code;     // applicant number: 1-3 unit part, 4-6 committee
  std::string name;
  std::string company;
  std::string specgrp;  // committee code
  std::string proff;    // title applied for
  std::string proff1;   // second title applied for
  std::string fileno;   // document number: year and four-digit serial
  text::Date fdate;     // signing date of the document
  std::string subComp;  // the sending department's own part of its code
};

}  // namespace lanshan::documents
