#pragma once
#include <optional>
#include <string>

namespace lanshan::kit {

// Asks for a password on the terminal without echo, twice when the terminal
// is a terminal (once from a pipe). nullopt when input ends or the two
// entries differ.
std::optional<std::string> askPassword(const std::string& prompt);

}  // namespace lanshan::kit
