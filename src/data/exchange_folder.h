#pragma once
// The folder of an exchange place as the program finds it: drive "A:\" (on
// Linux the folder A of the installation, perhaps a link to a medium) or
// the EMAIL folder. Before anything is written to a place, the place is
// tried: a place that is not there as a folder, or that takes no file (no
// medium, a write-protected one, a read-only folder), is named to the
// operator and nothing is written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

struct ExchangeFolder {
  // The native folder of the place; nullopt when the folder's path cannot
  // be made (it would lead outside the installation).
  static std::optional<std::filesystem::path> of(const platform::Places& places,
                                                 const FolderSettings& folders,
                                                 ExchangePlace place);
  // The native path of a file at the place, found whatever its case;
  // nullopt when a symbolic link would lead it out of the installation or
  // out of what the folder A leads to.
  static std::optional<std::filesystem::path> file(const platform::Places& places,
                                                   const FolderSettings& folders,
                                                   ExchangePlace place, std::string_view name);
  // Whether a file can be written into the folder now (a file is made and
  // removed again).
  static bool writable(const std::filesystem::path& folder);
  // What the operator is told when the place takes no file.
  static std::string unwritableMessage(ExchangePlace place);

  // The folder of the place when it takes a file now; otherwise throws
  // ExchangeStop with unwritableMessage(place).
  static std::filesystem::path requireWritable(const platform::Places& places,
                                               const FolderSettings& folders,
                                               ExchangePlace place);
  // file(), or ExchangeStop with unwritableMessage(place) where it gives
  // no path.
  static std::filesystem::path requireFile(const platform::Places& places,
                                           const FolderSettings& folders, ExchangePlace place,
                                           std::string_view name);
};

}  // namespace lanshan::data
