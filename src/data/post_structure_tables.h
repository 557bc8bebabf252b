#pragma once
// The tables of the post-structure annual report: the units' records
// (ST_DATA.DBF of the DBF folder, and the exchange files ST_RPT81.DBF and
// ST_RPT82.DBF with its structure), the series and unit types (ITEMS.DBF,
// STCODE.DBF of the CODE folder), the blank data-collection form and the
// print work tables of the annual forms (PRINT folder).
#include "table/field.h"

namespace lanshan::data {

struct PostStructureTables {
  static constexpr const char* kStData = "ST_DATA.DBF";
  static constexpr const char* kItems = "ITEMS.DBF";
  static constexpr const char* kStcode = "STCODE.DBF";
  static constexpr const char* kDatatable = "DATATABLE.DBF";
  static constexpr const char* kStprint1 = "STPRINT1.DBF";
  static constexpr const char* kStprint2 = "STPRINT2.DBF";
  // The report's files at the place, beside copies of SUBCOMP.DBF and SSUBCOMP.DBF.
  static constexpr const char* kReportUnits = "ST_RPT81.DBF";
  static constexpr const char* kReportSums = "ST_RPT82.DBF";

  static constexpr int kSeries = 25;
  static constexpr int kCategories = 13;
  static constexpr int kSeriesWidth = 84;  // 14 numbers of six characters
  static constexpr int kTelWidth = 20;     // 5 counts of four digits

  // One record per unit: COMPCODE, FDATE, TEL, PCOUNT1-3, COMPCLASS, FUND,
  // DATA01-DATA25, CORRECT.
  static const table::Structure& stData();
  static const table::Structure& items();      // NAME: the series, in series order
  static const table::Structure& stcode();     // CODE (1 to 13) and NAME
  static const table::Structure& datatable();  // the rows of the blank form
  // One record while form 1 prints: ST01 unit, STFUND funding, ST02-ST15
  // the 14 lines of 26 six-character numbers.
  static const table::Structure& stprint1();
  // One record while form 2 prints: ST01 unit, ST02 funding, ST03-ST16 the
  // 13 unit types and the total line, 17 numbers each.
  static const table::Structure& stprint2();
};

}  // namespace lanshan::data
