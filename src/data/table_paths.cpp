/*
 * Joins a folder setting and a file name by plain concatenation, adding no separator, so the
 * setting has to end in one; Places then makes the native path.
 */
#include "data/table_paths.h"

#include <string>

namespace lanshan::data {

std::filesystem::path TablePaths::code(const platform::Places& places,
                                       const FolderSettings& folders, std::string_view file) {
  return places.native(folders.code_path + std::string(file));
}

std::filesystem::path TablePaths::dbf(const platform::Places& places,
                                      const FolderSettings& folders, std::string_view file) {
  return places.native(folders.dbf_path + std::string(file));
}

}  // namespace lanshan::data
