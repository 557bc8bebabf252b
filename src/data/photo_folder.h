#pragma once
// The folder of photos that goes upward with an upload or a report: made
// new in the EMAIL folder for each run, and filled one photo at a time so
// that no half-copied photo stands there under its own name.
#include <filesystem>
#include <string>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

struct PhotoFolder {
  // A new folder of the EMAIL folder under the name, or, when a folder of
  // that name is there already (the name counts seconds only), under the
  // name followed by "_2", "_3" …: a run never adds to another's photos.
  // Throws ExchangeStop when none can be made.
  static std::filesystem::path make(const std::filesystem::path& email, const std::string& name);

  // Copies the photo into the folder under a work name and renames it when
  // complete; false when it could not be put there. The name comes from a
  // record: its place is checked once more, so that no link takes it out
  // of the folder.
  static bool copyInto(const platform::Places& places, const FolderSettings& folders,
                       const std::filesystem::path& from, const std::filesystem::path& folder,
                       const std::string& name);
};

}  // namespace lanshan::data
