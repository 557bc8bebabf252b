/*
 * Creates a new folder for photos and copies files into it one by one. A folder that cannot be
 * made throws; a failed copy returns false.
 */
#include "data/photo_folder.h"

#include <system_error>

#include "data/exchange_folder.h"
#include "data/exchange_stop.h"
#include "platform/received_path.h"

namespace lanshan::data {
namespace fs = std::filesystem;

fs::path PhotoFolder::make(const fs::path& email, const std::string& name) {
  for (int n = 1; n <= 99; ++n) {
    // The names tried are name, name_2, and so on up to name_99.
    const fs::path folder = email / (n == 1 ? name : name + "_" + std::to_string(n));
    std::error_code ec;
    // False without an error means the folder already exists, so the next number is tried; a real
    // error ends the search.
    if (fs::create_directory(folder, ec)) return folder;
    if (ec) break;
  }
  throw ExchangeStop{ExchangeFolder::unwritableMessage(ExchangePlace::Email)};
}

bool PhotoFolder::copyInto(const platform::Places& places, const FolderSettings& folders,
                           const fs::path& from, const fs::path& folder, const std::string& name) {
  const auto dest = platform::receivedPath(
      places, folders.email_path + folder.filename().string() + "\\" + name);
  if (!dest) return false;
  // Copying under a work name and renaming afterwards keeps a half-written photo from appearing
  // under its final name.
  const fs::path work = dest->parent_path() / ("." + name + ".part");
  std::error_code ec;
  fs::copy_file(from, work, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(work, *dest, ec);
  if (!ec) return true;
  fs::remove(work, ec);
  return false;
}

}  // namespace lanshan::data
