#pragma once
// A recognised person listed for a document: found again by record number
// and ID, and told unchanged by the bytes the record had when listed.
#include <cstdint>
#include <string>

namespace lanshan::documents {

struct RecognisedPerson {
  std::uint32_t recno = 0;
  std::string id;        // trimmed
  std::string code;      // trimmed
  std::string name;      // trimmed
  std::string companyKey;  // COMPANY as stored (GBK), an order of certificates
  std::string nproffKey;   // NPROFF as stored
  std::string nproff;      // trimmed
  std::string edate;     // EDATE as stored: the evaluation group's date
  std::string ospecgrp;  // trimmed: the evaluation group's body
  std::string seen;      // the record's bytes when it was listed
};

}  // namespace lanshan::documents
