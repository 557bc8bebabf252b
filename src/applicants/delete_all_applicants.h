#pragma once
// Emptying the installation of applicants: every record of PERBASE.DBF goes,
// and every initial committee's bag counter in POINTER.DBF starts again at 0,
// so that the next applicant numbered on receipt gets bag 0001. The table is
// opened exclusively first: while anyone else has it open, nothing is
// deleted and no counter is touched.
#include <filesystem>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::applicants {

enum class DeleteAllOutcome { Deleted, TableInUse };

// Throws data::InstallationBusy when the installation's lock cannot be had,
// table::TableError for a failed read or write (PERBASE.DBF is then either
// whole or empty, never half-written).
DeleteAllOutcome deleteAllApplicants(const platform::Places& places,
                                     const data::FolderSettings& folders);

}  // namespace lanshan::applicants
