/*
 * Holds the fixed list of field names the receipt takes, built once and shared by reference; they
 * are the same fields that RecognitionRecord::compose sets.
 */
#include "recognition/recognition_report_file.h"

namespace lanshan::recognition {

const std::vector<std::string>& RecognitionReportFile::takenFields() {
  static const std::vector<std::string> fields = {
      "CODE",      "NAME",     "ID",       "SEX",    "BIRTHDATE", "COMPANY",
      "OWNER",     "CLASS",    "LEVEL",    "SPECGRP", "NPROFF",   "EDATE",
      "OSPECGRP",  "DSPEC",    "DSPEC1",   "DAGE",   "GRADDATE1", "COLLEGE1",
      "SSPEC1",    "EDUC1",    "GRADDATE2", "COLLEGE2", "SSPEC2",  "EDUC2"};
  return fields;
}

}  // namespace lanshan::recognition
