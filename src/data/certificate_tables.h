#pragma once
// The print work tables of the junior certificates in the PRINT folder:
// PRZS1.DBF one ready-to-print row per certificate, PRZS3.DBF the roster of
// the same certificates, and PRZS0.DBF the sorted copy through which either
// is put into the order of its certificate numbers; PRZS.DBF the older
// senior and intermediate certificates printed unit by unit.
#include "table/field.h"

namespace lanshan::data {

struct CertificateTables {
  static constexpr const char* kPrzs1 = "PRZS1.DBF";
  static constexpr const char* kPrzs3 = "PRZS3.DBF";
  static constexpr const char* kPrzs0 = "PRZS0.DBF";
  static constexpr const char* kPrzs = "PRZS.DBF";

  // NAME (laid out), ID, ISSUEDATE, ZGB (the issuer line laid out),
  // ADMINNO, ADMINNO13 (sort key), ZC_FILENO1 (document reference), EDATE,
  // DSPEC1, NPROFF1, EV_ORG (evaluating body).
  static const table::Structure& certificates();
  // NAME, COMPANY, LEVEL, ID, ISSUEDATE, ZGB, ADMINNO, ADMINNO13,
  // ZC_FILENO1, EDATE, DSPEC1, NPROFF1 and XH, the row's place in the roster.
  static const table::Structure& roster();
  // The older senior and intermediate certificates (PRZS.DBF): the fields
  // of the junior certificates, then SEX ("男"/"女") and BIRTHDATE.
  static const table::Structure& olderCertificates();
};

}  // namespace lanshan::data
