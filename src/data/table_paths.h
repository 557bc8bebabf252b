#pragma once
// Native paths of the installation's tables, from the folder settings.
#include <filesystem>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

struct TablePaths {
  static std::filesystem::path code(const platform::Places& places,
                                    const FolderSettings& folders, std::string_view file);
  static std::filesystem::path dbf(const platform::Places& places, const FolderSettings& folders,
                                   std::string_view file);
};

}  // namespace lanshan::data
