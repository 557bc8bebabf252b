#pragma once
// The installation's lock could not be had (installation_lock.h). what() is
// the sentence for the operator: what could not be done, and what the
// other operator is doing when the lock file tells it.
#include <stdexcept>
#include <string>

namespace lanshan::data {

class InstallationBusy : public std::runtime_error {
 public:
  explicit InstallationBusy(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace lanshan::data
