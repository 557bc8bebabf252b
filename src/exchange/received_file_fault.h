#pragma once
// A file from another office that the receiving side will not take: what()
// is the sentence for the operator, naming the file and what is wrong.
// Nothing has been changed when it is thrown.
#include <stdexcept>
#include <string>

namespace lanshan::exchange {

class ReceivedFileFault : public std::runtime_error {
 public:
  explicit ReceivedFileFault(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lanshan::exchange
