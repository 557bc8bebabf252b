#pragma once
// Where a person's photo is: in the photo library folder (p_path), named by
// the trimmed ID followed by the trimmed name and ".JPG".
#include <filesystem>
#include <optional>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

struct Photo {
  // nullopt when the ID or the name may not be used in a file name (a path
  // separator, "..", a colon, a control character, or blank), or when a
  // symbolic link would lead the file out of the installation: such a
  // person has no photo.
  std::optional<std::filesystem::path> path;
  bool exists = false;
};

struct PhotoLookup {
  static Photo find(const platform::Places& places, const FolderSettings& folders,
                    std::string_view id, std::string_view name);
};

}  // namespace lanshan::data
