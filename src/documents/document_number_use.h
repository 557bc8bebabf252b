#pragma once
// Whether document numbers are taken already: a number counts as taken when
// an applicant (PERBASE.DBF) or a recognised person (PERB.DBF) carries it,
// whichever road is about to issue it, so that no two notices of different
// persons share a number.
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

class DocumentNumberUse {
 public:
  DocumentNumberUse(const platform::Places& places, const data::FolderSettings& folders);

  // True when any of `numbers` (compared trimmed, exactly) is carried.
  bool anyTaken(const std::vector<std::string>& numbers) const;
  // The numbers first … last, as decimal text.
  static std::vector<std::string> range(std::string_view first, std::string_view last);
  static std::string duplicateMessage(std::string_view first, std::string_view last);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents
