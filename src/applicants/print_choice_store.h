#pragma once
// The tables of the print choice PRNOUT: its candidates, and the print work
// tables it fills for the chosen rows. Each candidate keeps the record
// number of its row and the ID it showed; a choice is taken only while
// every chosen row still holds the person it showed.
//
// Applicant lists: the applicants of PERBASE.DBF (opened shared) meeting
// the condition, by unit then level or by level then specialty; the chosen
// ones are written to PERBASE0.DBF of the PRINT folder, emptied first, with
// their positions in the list. Recognised persons: every row of
// DEGREE.DBF in record order; the rows not chosen are deleted for good and
// the rest sorted on EDATE into DEGREE1.DBF.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/applicant_condition.h"
#include "data/login_state.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::applicants {

struct PrintCandidate {
  std::uint32_t recno = 0;
  std::string id;    // as shown, trimmed
  std::string text;  // the row
};

class PrintChoiceStore {
 public:
  PrintChoiceStore(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  // The ID as stored (18 characters), two spaces and the name as stored
  // (8 bytes), so that the names stand in one column.
  static std::string rowText(std::string_view id, std::string_view name);

  // Throw table::TableError when a table cannot be read.
  std::vector<PrintCandidate> applicants(const data::ApplicantCondition& condition,
                                         bool byUnit) const;
  std::vector<PrintCandidate> recognised() const;

  struct Outcome {
    enum class Kind {
      Done,
      Stale,  // a chosen row (or, for DEGREE.DBF, any row) no longer holds what it showed
      Busy,   // the work table is open elsewhere
    };
    Kind kind = Kind::Done;
    std::uint32_t total = 0;  // rows of the work table printed from
    std::filesystem::path workTable;
  };
  // The work table an outcome filled, opened shared. Throws table::TableError.
  static table::Table openWorkTable(const Outcome& outcome);

  // `chosen`: positions (from 0) in `candidates`, in list order. Nothing is
  // written unless every chosen row is current. Throw table::TableError.
  Outcome fillApplicantList(const std::vector<PrintCandidate>& candidates,
                            const std::vector<std::size_t>& chosen) const;
  Outcome cutRecognised(const std::vector<PrintCandidate>& candidates,
                        const std::vector<std::size_t>& chosen) const;

 private:
  std::filesystem::path print(std::string_view file) const;
  std::filesystem::path perbase() const;

  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::applicants
