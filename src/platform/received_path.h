#pragma once
// Where a file named from received data goes: a photo named from a record's
// ID and name, an exchange file named from a unit code. The name has been
// checked (safe_names.h); here the place is: every symbolic link on the way
// is followed, and the file must land inside the installation folder, or,
// for a path under the folder A, inside what A leads to. A itself may be a
// link to a removable medium (and the installation folder may be reached
// through links); a link below either that leads out of it, or that leads
// nowhere, is refused. Every reader and writer of such a file asks here.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/places.h"

namespace lanshan::platform {

// The native path of the logical one (as Places::resolve finds it), or
// nullopt when resolve refuses it or a symbolic link leads it out.
std::optional<std::filesystem::path> receivedPath(const Places& places, std::string_view logical);

}  // namespace lanshan::platform
