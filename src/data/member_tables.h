#pragma once
// The register of committee members, EXPERT1.DBF of the EXP folder, and
// the code tables of the member register: the committees that have members
// (CMTSPECGRP.DBF) and the political statuses (POLITIC.DBF), both of the
// CODE folder and shipped with the installation.
#include "table/field.h"

namespace lanshan::data {

struct MemberTables {
  static constexpr const char* kExpert1 = "EXPERT1.DBF";
  // The member upload's work copy: EXPERT1.DBF sorted on CODE.
  static constexpr const char* kExpert2 = "EXPERT2.DBF";
  static constexpr const char* kCmtspecgrp = "CMTSPECGRP.DBF";
  static constexpr const char* kPolitic = "POLITIC.DBF";

  static constexpr int kPoliticWidth = 2;
  // What the entry form lets be typed into a specialty's detail field; the
  // stored detail text has one byte more for the stage mark.
  static constexpr int kDetailTyped = 16;

  // One record per member. CODE: the committee's 3 characters and a 3-digit
  // serial; LEVEL the panel ("01" senior, "02" intermediate); ACADEMIC and
  // SCORE are memo texts, so the table has its .FPT.
  static const table::Structure& expert1();
};

}  // namespace lanshan::data
