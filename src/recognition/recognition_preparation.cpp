/*
 * Loads the lists, then opens, tests and packs PERB, and reports the result as either a prepared
 * table or a message.
 */
#include "recognition/recognition_preparation.h"

#include "data/table_catalogue.h"
#include "table/error.h"
#include "table/table.h"

namespace lanshan::recognition {

PreparationOutcome RecognitionPreparation::prepare(const platform::Places& places,
                                                   const data::FolderSettings& folders,
                                                   Purpose purpose) {
  PreparationOutcome out;
  try {
    PreparedTable prepared;
    prepared.lists = data::ClassLevelLists::load(places, folders);
    // Packing rewrites the table, so nobody else may have it open.
    auto perb = data::TableCatalogue::open(places, folders, data::TableCatalogue::kPerb,
                                           table::Access::Exclusive);
    // A table of deleted records only is not empty until it is packed.
    if (perb.recordCount() == 0) {
      out.message = purpose == Purpose::Modify ? kEmptyForModify : kEmptyForReport;
      return out;
    }
    perb.pack();
    // Counted after the pack: of 10 records with 3 deleted, 7 remain.
    prepared.recnum = perb.recordCount();
    out.prepared = std::move(prepared);
  } catch (const table::TableError& e) {
    // A lock gets its own wording for the operator; other table errors show their own text.
    out.message = e.kind() == table::ErrorKind::Locked ? kBusy : e.what();
  }
  return out;
}

}  // namespace lanshan::recognition
