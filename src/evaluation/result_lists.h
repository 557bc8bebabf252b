#pragma once
// The printed lists of the results, filled into their print work tables of
// the PRINT folder before their templates run: the object list of the
// ability test (DBMD.DBF, template DBMD) in the order DBMDSTR and the
// ballots of the exceptional review (PGPY.DBF, template PGPYTPB) and of the
// committee vote (PS.DBF, template PSTPB) in record order, one row per
// applicant that meets the dialog's condition.
//
// PERBASE.DBF and SPEFIELD.DBF are each read once. A fill with no
// applicant touches no work table; otherwise the work table is opened for
// exclusive use, emptied and filled (made anew when the installation lacks
// it). When another operator holds it open, nothing is written and the
// fill says so.
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "evaluation/result_condition.h"
#include "platform/places.h"

namespace lanshan::evaluation {

struct ListFill {
  enum class Kind { Filled, Nobody, Busy };
  Kind kind = Kind::Nobody;
  std::uint32_t rows = 0;
};

class ResultLists {
 public:
  static constexpr const char* kObjectList = data::TableCatalogue::kDbmd.file;
  static constexpr const char* kObjectListTemplate = "DBMD";
  static constexpr const char* kBallot = data::TableCatalogue::kPgpy.file;
  static constexpr const char* kBallotTemplate = "PGPYTPB";
  static constexpr const char* kVoteBallot = data::TableCatalogue::kPs.file;
  static constexpr const char* kVoteBallotTemplate = "PSTPB";

  ResultLists(const platform::Places& places, const data::FolderSettings& folders);

  std::filesystem::path objectListPath() const;
  std::filesystem::path ballotPath() const;
  std::filesystem::path voteBallotPath() const;

  // Throw table::TableError for a table that cannot be read or written.
  ListFill fillObjectList(const ResultCondition& condition) const;
  ListFill fillBallot(const ResultCondition& condition) const;
  // The committee's vote ballot (PS.DBF), in record order.
  ListFill fillVoteBallot(const ResultCondition& condition) const;

  // The message when a work table is held by another operator.
  static std::string busyMessage(const std::string& file);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::evaluation
