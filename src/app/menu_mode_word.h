#pragma once
// How a form opened from the menu reads its mode word: by its beginning
// ("PRINTT" acts as "PRINT", "INPUT2" as "INPUT"), except that ZHB_COMBO
// tells "PS", "PSB" and "ZC_PRINT" apart exactly. Header-only, so that the
// forms of every area can use it without linking the menu.
#include <string_view>

#include "text/strings.h"

namespace lanshan::app {

// Whether the mode word `given` to `form` means `meaning`.
inline bool modeWordMeans(std::string_view form, std::string_view given,
                          std::string_view meaning) {
  if (form == "ZHB_COMBO" && (meaning == "PS" || meaning == "PSB" || meaning == "ZC_PRINT"))
    return given == meaning;
  return text::prefixEquals(given, meaning);
}

}  // namespace lanshan::app
