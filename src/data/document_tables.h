#pragma once
// The tables of the CODE folder that documents and their notices keep and
// read: the document counter FILENO.DBF, the evaluation dates ENDDATE.DBF,
// the certificate counter PRZC1.DBF, the dates of test-and-assessment
// documents ZC_FDATE.DBF and the document parameters SETFILE.DBF.
#include "table/field.h"

namespace lanshan::data {

struct DocumentTables {
  static constexpr const char* kFileno = "FILENO.DBF";
  static constexpr const char* kPrzc1 = "PRZC1.DBF";
  static constexpr const char* kEnddate = "ENDDATE.DBF";
  static constexpr const char* kZcFdate = "ZC_FDATE.DBF";
  static constexpr const char* kSetfile = "SETFILE.DBF";

  // One record: FILENO, the next free document number (8 characters).
  static const table::Structure& fileno();
  // The certificate counter: NAME of the first record is the last
  // certificate number issued, with "X" for the level digit. CODE, CODE1 and
  // CODE2 (a unit and its last senior and intermediate serials) belong to an
  // older use of the file that the numbering does not read.
  static const table::Structure& przc1();
  // SPECGRP (committee code) and ENDDATE (the day of its evaluation).
  static const table::Structure& enddate();
  // FILENO (document number), FDATE (signing date), KDATE (the day the
  // qualification is obtained by test and assessment).
  static const table::Structure& zcFdate();
  // One or two records: TITLE (prefix word of document numbers), FOOT (the
  // authority; record 2 its continuation), ZGB (issuing body of the junior
  // certificates). An authority line of 22 Chinese characters takes 44 bytes.
  static const table::Structure& setfile();
};

}  // namespace lanshan::data
