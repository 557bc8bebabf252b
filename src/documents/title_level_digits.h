#pragma once
// The level digit of certificate numbers by title: LEVEL5 of the PROFF.DBF
// row whose CODE is the holder's NPROFF.
#include <map>
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

class TitleLevelDigits {
 public:
  // Reads PROFF.DBF once. Throws table::TableError.
  static TitleLevelDigits load(const platform::Places& places, const data::FolderSettings& folders);

  // The digit of the title, or `missing` when PROFF.DBF does not hold it.
  std::string of(std::string_view nproff, std::string_view missing) const;

 private:
  std::map<std::string, std::string> digits_;
};

}  // namespace lanshan::documents
