#pragma once
// The bag number of an applicant: characters 7 to 10 of the applicant
// number CODE, blank for an unnumbered applicant.
#include <string>
#include <string_view>

namespace lanshan::evaluation {

std::string bagNumber(std::string_view code);

}  // namespace lanshan::evaluation
