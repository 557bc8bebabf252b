#pragma once
// Emptying the register of recognised persons: every record of PERB.DBF
// goes for good. The table is opened exclusively first: while anyone else
// has it open, nothing is deleted.
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::recognition {

enum class DeleteAllRecognisedOutcome { Deleted, TableInUse };

// Throws table::TableError for a failed read or write (PERB.DBF is then
// whole or empty, never half-written).
DeleteAllRecognisedOutcome deleteAllRecognised(const platform::Places& places,
                                               const data::FolderSettings& folders);

}  // namespace lanshan::recognition
