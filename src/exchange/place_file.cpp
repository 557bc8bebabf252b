/*
 * Resolves a file name at an exchange place into the path shown in messages and the native path,
 * refusing a name that leads outside.
 */
#include "exchange/place_file.h"

#include <system_error>

#include "data/exchange_folder.h"
#include "exchange/received_file_fault.h"

namespace lanshan::exchange {

PlaceFile PlaceFile::at(const platform::Places& places, const data::FolderSettings& folders,
                        data::ExchangePlace place, std::string_view name) {
  PlaceFile f;
  f.logical = data::ExchangePlaces::folder(place, folders) + std::string(name);
  const auto path = data::ExchangeFolder::file(places, folders, place, name);
  if (!path)
    throw ReceivedFileFault("数据文件" + f.logical + "指向本系统所在目录和A:\\盘以外，不能使用！");
  f.path = *path;
  return f;
}

// A folder of that name, or a lookup that fails, counts as no file.
bool PlaceFile::exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace lanshan::exchange
