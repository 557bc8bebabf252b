#pragma once
// The tables of an installation's CODE folder that the program itself
// defines, with their fields and widths: the own unit, the level-1 units,
// the users, the gate password, the receiving lock and the subordinate
// units. The kit's sources (install/tables) describe the same tables; one
// test holds every definition here against its source.
#include <string>
#include <vector>

#include "table/field.h"

namespace lanshan::data {

struct InstallationTables {
  static const table::Structure& company();   // COMPANY.DBF: the own unit
  static const table::Structure& compname();  // COMPNAME.DBF: the level-1 units of the city
  static const table::Structure& pass1();     // PASS1.DBF: the administrator's word
  static const table::Structure& pass2();     // PASS2.DBF: the users
  static const table::Structure& zcPass();    // ZC_PASS.DBF: the document gate's word
  static const table::Structure& rcvlock();   // RCVLOCK.DBF: the data-receiving lock
  static const table::Structure& subcomp();   // SUBCOMP.DBF: level-2 units below a level 1
  static const table::Structure& ssubcomp();  // SSUBCOMP.DBF: level-3 units below a level 2

  struct Definition {
    std::string source;  // the kit's source, relative to install/tables
    const table::Structure& structure;
  };
  // Every table the program defines (these, the applicant table, the
  // initial committees, the tables of documents and recognised persons and
  // the work tables of notices), with the kit source it must agree with.
  static std::vector<Definition> all();
};

}  // namespace lanshan::data
