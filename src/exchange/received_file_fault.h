#pragma once
// A received applicant file that the receipt cannot take: what() names the
// file and what is wrong with it, a sentence for the operator.
#include <stdexcept>
#include <string>

namespace lanshan::exchange {

class ReceivedFileFault : public std::runtime_error {
 public:
  explicit ReceivedFileFault(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lanshan::exchange
