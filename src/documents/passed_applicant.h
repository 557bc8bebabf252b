#pragma once
// A passed applicant listed for a document: found again by record number
// and ID, and told unchanged by the bytes the record had when listed.
#include <cstdint>
#include <string>

namespace lanshan::documents {

struct PassedApplicant {
  std::uint32_t recno = 0;
  std::string id;       // trimmed
  std::string code;     // trimmed; blank for an unnumbered applicant
  std::string codeKey;  // CODE as stored (GBK), the work table's order
  std::string name;     // trimmed
  std::string company;  // trimmed
  std::string nproff;   // trimmed
  std::string seen;     // the record's bytes when it was listed
};

}  // namespace lanshan::documents
