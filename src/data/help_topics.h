#pragma once
// The help topics of SYSHELP.DBF: the first record whose topic code begins
// with the code asked for, its heading and its text.
#include <optional>
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::data {

struct HelpTopicText {
  std::string heading;  // HTOPIC, trimmed
  std::string body;     // HCONTENT, its line breaks as line feeds
};

struct HelpTopics {
  // nullopt when no topic has the code; throws table::TableError when the
  // table cannot be read or lacks its code field (CODEH, or CODE in the
  // tables of older kits).
  static std::optional<HelpTopicText> find(const platform::Places& places,
                                           const FolderSettings& folders, std::string_view code);
};

}  // namespace lanshan::data
