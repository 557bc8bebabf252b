/*
 * Gives the same applicant in two shapes, the entry form's draft and a table's record. A value
 * changed in one belongs in the other too, in that side's own form: the draft's year "2007" and
 * month "07" are the one field "2007.07" in the record, and its text "8" is the number 8.
 */
#include "support/junior_applicant.h"

#include <cstdio>

namespace lanshan::testing {

// n fills two digits: idOf(3) gives "110101198507150311". From 100 on the result would be longer
// than 18 characters.
std::string idOf(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "11010119850715%02d11", n);
  return buf;
}

data::ApplicantDraft juniorApplicant() {
  data::ApplicantDraft d;
  d.name = "张三";
  d.id = kJuniorId;
  d.sex = true;
  d.birthdate = "1985.07.15";
  d.company = "东城区建筑设计院";
  d.ownercode = "02";
  d.levelcode = "03";
  d.specgrpcode = "301";
  d.classcode = "01";
  d.educ1 = {"2007", "07", "东岭理工大学", "土木工程", "06"};
  d.educ2 = {"19  ", "", "", "", ""};
  d.dspeccode = "103";
  d.dspec_1 = "  ";
  d.dage = "8";
  d.oproff1 = "技术员";
  d.total1 = "5";
  d.nproffcode = "301";
  d.excellent = "2";
  d.good = "3";
  d.pass = "0";
  d.englishcode = "01";
  d.computercode = "01";
  d.abilityTestShown = true;
  d.noeduccode = "00";
  d.reeduc = true;
  return d;
}

// Fields not named here keep what r held before the call.
void writeJuniorApplicant(table::Record& r, const std::string& id) {
  r.setText("NAME", "张三");
  r.setText("ID", id);
  r.setLogical("SEX", true);
  r.setText("BIRTHDATE", "1985.07.15");
  r.setText("COMPANY", "东城区建筑设计院");
  r.setText("OWNER", "02");
  r.setText("LEVEL", "03");
  r.setText("SPECGRP", "301");
  r.setText("CLASS", "01");
  r.setLogical("FENLIU", false);
  r.setText("GRADDATE1", "2007.07");
  r.setText("COLLEGE1", "东岭理工大学");
  r.setText("SSPEC1", "土木工程");
  r.setText("EDUC1", "06");
  // No second education: only the point between year and month stands, where GRADDATE1 has
  // "2007.07".
  r.setText("GRADDATE2", ".");
  r.setText("DSPEC", "103");
  r.setNumber("DAGE", 8);
  r.setText("OPROFF1", "技术员");
  r.setNumber("TOTAL1", 5);
  r.setText("NPROFF", "301");
  r.setNumber("EXCELLENT", 2);
  r.setNumber("GOOD", 3);
  r.setNumber("PASS", 0);
  r.setText("ENGLISH", "01");
  r.setText("COMPUTER", "01");
  r.setText("NOEDUC", "00");
  r.setLogical("REEDUC", true);
}

}  // namespace lanshan::testing
