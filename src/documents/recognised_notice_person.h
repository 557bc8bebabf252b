#pragma once
// One recognised person of a recognition notice (text trimmed).
#include <string>

namespace lanshan::documents {

struct RecognisedNoticePerson {
  std::string code;      // 1-6 the department, 7 the class, 8 the level
  std::string name;
  std::string company;
  std::string nproff;    // the title recognised (or held)
  std::string cls;       // CLASS: "1" graduates, "2" military officers, "3" transferred in
  std::string level;     // LEVEL, a code of DGLEVEL.DBF
  std::string edate;     // YYYY/MM/DD, the earlier evaluation or appointment
  std::string ospecgrp;  // the body that evaluated or appointed
};

}  // namespace lanshan::documents
