/*
 * Takes up to four characters after the sixth, trimmed on the right; six characters or fewer give
 * an empty string.
 */
#include "evaluation/bag_number.h"

#include "text/strings.h"

namespace lanshan::evaluation {

std::string bagNumber(std::string_view code) {
  return code.size() > 6 ? text::trimRight(code.substr(6, 4)) : std::string();
}

}  // namespace lanshan::evaluation
