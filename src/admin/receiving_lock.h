#pragma once
// The receiving lock RCVLOCK.DBF: LOCKTOKEN (C 8, raw bytes), the state
// encoded character by character against the 8-character text of LOCKDATE
// (mm/dd/yy). Only the first record counts.
#include <filesystem>
#include <string>
#include <string_view>

#include "table/field.h"
#include "text/dates.h"

namespace lanshan::admin {

// The state read from the table: data::kReceivingOpen only when the first
// record's token decodes to the open state; data::kReceivingLocked for a
// table without records, a token that decodes to anything else, or a table
// that cannot be read.
std::string readReceivingLock(const std::filesystem::path& rcvlockDbf);

// Writes the state into the first record (appending one when the table has
// none): LOCKDATE today, LOCKTOKEN the state encoded against it. Table
// failures throw table::TableError.
void writeReceivingLock(const std::filesystem::path& rcvlockDbf, bool locked);
void writeReceivingLock(const std::filesystem::path& rcvlockDbf, bool locked,
                        const text::Date& today);

// The 8-byte token of an 8-character state against the 8-character date text.
std::string encodeLockToken(std::string_view state, std::string_view dateText);
std::string decodeLockToken(std::string_view token, std::string_view dateText);

}  // namespace lanshan::admin
