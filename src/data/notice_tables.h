#pragma once
// The print work tables of notices in the PRINT folder, common to every
// operator of the installation and emptied at the start of a print run:
// the persons to print (FILE_CHK.DBF for evaluation notices, FILE_CKK.DBF
// for test-and-assessment notices), the composed texts (CONTENT.DBF) and
// the printed pages (RZFILE1.DBF one-page notices, RZFILE2.DBF two-sided
// ones, RZFILE.DBF the copy the template runs over); and the scratch table
// of the recognition notice in the DEGREE folder.
#include <string>

#include "table/field.h"
#include "table/record.h"

namespace lanshan::data {

struct NoticeTables {
  static constexpr const char* kFileChk = "FILE_CHK.DBF";
  static constexpr const char* kFileCkk = "FILE_CKK.DBF";
  static constexpr const char* kContent = "CONTENT.DBF";
  static constexpr const char* kRzfile1 = "RZFILE1.DBF";
  static constexpr const char* kRzfile2 = "RZFILE2.DBF";
  static constexpr const char* kRzfile = "RZFILE.DBF";
  static constexpr const char* kDegreeScratch = "DGNOTICE.DBF";  // DEGREE folder

  // Fields as wide as those of PERBASE.DBF they are copied from, and the
  // record number and ID of the applicant, so that the issuing of document
  // numbers finds its persons again.
  static const table::Structure& persons();
  // CONTENT (memo) and SERIALNO.
  static const table::Structure& content();
  // ZD1 to ZD32, one printed line each, 68 bytes.
  static const table::Structure& pages();
  // The persons of one recognition number in notice order.
  static const table::Structure& degreeScratch();

  static constexpr int kPageLineWidth = 68;

  // The notice order FILESTR: document number, the title pair, the unit,
  // then the applicant number.
  static std::string filestrKey(const table::Record& r);
  // INDEXSTR of FILE_CHK.DBF: the applicant number.
  static std::string indexstrKey(const table::Record& r);
};

}  // namespace lanshan::data
