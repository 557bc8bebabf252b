#pragma once
// The tables of an installation's CODE folder that the program itself
// defines, with their fields and widths: the own unit, the level-1 units,
// the users, the gate password, the receiving lock and the subordinate
// units. The catalogue of tables (table_catalogue.h) names their files.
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
};

}  // namespace lanshan::data
