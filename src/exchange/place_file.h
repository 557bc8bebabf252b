#pragma once
// A file looked up at an exchange place by its full name: the logical path
// that messages show ("A:\PER000.DBF", ".\EMAIL\TEST810.DBF") and the
// native file, found whatever the case of its name. Every link on the way
// is followed: a name that would lead outside the installation, or outside
// what the folder A leads to, is refused.
#include <filesystem>
#include <string>
#include <string_view>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::exchange {

// What the operator is told when the own unit code makes no file name.
inline constexpr const char* kNoFileName = "本部门(单位)代码不是数字，无法确定所需数据的文件名！";

struct PlaceFile {
  std::string logical;
  std::filesystem::path path;

  // Throws ReceivedFileFault when the place leads the name out.
  static PlaceFile at(const platform::Places& places, const data::FolderSettings& folders,
                      data::ExchangePlace place, std::string_view name);
  bool exists() const;
};

}  // namespace lanshan::exchange
