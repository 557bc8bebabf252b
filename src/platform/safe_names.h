#pragma once
// File names built from record contents go through here: nothing taken from
// a record may change which folder a file lands in.
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::platform {

// A unit or committee code used in a file name: digits only.
bool isSafeCode(std::string_view code);

// A name part taken from a record (ID, person name): no path separator,
// no "..", no drive colon, no control character, not empty.
bool isSafeNamePart(std::string_view part);

// The photo file name of a person: trimmed ID followed by trimmed name and
// ".JPG"; nullopt when either part is not safe.
std::optional<std::string> photoFileName(std::string_view id, std::string_view name);

}  // namespace lanshan::platform
