#pragma once
// A write to an exchange place that cannot go on; its text is what the
// operator is told. The uploads and reports throw it from any depth of
// their run and catch it once, where the outcome is made.
#include <string>

namespace lanshan::data {

struct ExchangeStop {
  std::string message;
};

}  // namespace lanshan::data
