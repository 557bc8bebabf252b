#pragma once
// What every printed list of the results does with PERBASE.DBF and its
// print work table: the applicants that meet the dialog's condition, read
// in one pass (in record order, or sorted on a key with ties in record
// order), and the work table emptied and filled with one row per applicant.
//
// A fill with no row touches no work table (the caller tells the operator
// that nobody matches). Otherwise the work table is opened for exclusive
// use, emptied and filled; one that the installation lacks is made anew,
// since a work table holds nothing to keep. When another operator holds it
// open, nothing is written and the fill says so (ListFill::Kind::Busy).
#include <string>
#include <utility>
#include <vector>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "evaluation/result_condition.h"
#include "evaluation/result_lists.h"
#include "platform/places.h"
#include "table/record.h"
#include "table/table.h"

namespace lanshan::evaluation {

class PrintWorkTable {
 public:
  // A row of a work table: its text fields and their values.
  using Row = std::vector<std::pair<const char*, std::string>>;

  // The applicants of `perbase` that meet the condition; sorted on `key`
  // when one is given. Throws table::TableError for a missing field.
  static std::vector<table::Record> chosen(const table::Table& perbase,
                                           const ResultCondition& condition,
                                           const table::KeyFunction& key = {});

  // Empties the work table and appends the rows. Throws table::TableError
  // for a table that cannot be read or written.
  static ListFill refill(const platform::Places& places, const data::FolderSettings& folders,
                         const data::CatalogueTable& file, const std::vector<Row>& rows);
};

}  // namespace lanshan::evaluation
