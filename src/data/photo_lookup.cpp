/*
 * Turns an ID and a name into a path and asks the disk about it; a refused name or path gives back
 * the empty Photo.
 */
#include "data/photo_lookup.h"

#include <system_error>

#include "platform/received_path.h"
#include "platform/safe_names.h"

namespace lanshan::data {

Photo PhotoLookup::find(const platform::Places& places, const FolderSettings& folders,
                        std::string_view id, std::string_view name) {
  Photo photo;
  const auto fileName = platform::photoFileName(id, name);
  if (!fileName) return photo;
  const auto path = platform::receivedPath(places, folders.p_path + *fileName);
  if (!path) return photo;
  photo.path = *path;
  // With ec given, a failed query answers false instead of throwing.
  std::error_code ec;
  photo.exists = std::filesystem::is_regular_file(*path, ec);
  return photo;
}

}  // namespace lanshan::data
