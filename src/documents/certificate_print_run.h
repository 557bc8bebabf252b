#pragma once
// Fills the certificate table PRZS1.DBF or the roster PRZS3.DBF with the
// holders of a range of certificate serials of the counter's year: the
// applicants of PERBASE.DBF, then the recognised persons of PERB.DBF, each
// serial in ascending order, then sorted on the certificate number through
// PRZS0.DBF (the roster numbered in that order). Reads throw
// table::TableError.
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"
#include "text/dates.h"

namespace lanshan::documents {

class CertificatePrintRun {
 public:
  enum class Table { Certificates, Roster };
  struct Filled {
    int rows = 0;
    std::vector<std::string> sharedWarnings;  // serials held by several persons
  };

  CertificatePrintRun(const platform::Places& places, const data::FolderSettings& folders,
                      std::string counter)
      : places_(places), folders_(folders), counter_(std::move(counter)) {}

  Filled fill(Table table, int first, int last, const text::Date& today) const;

  // Positions 5-8 of the counter: the year of every range.
  static std::string yearOf(const std::string& counter);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string counter_;
};

}  // namespace lanshan::documents
