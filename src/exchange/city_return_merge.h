#pragma once
// The merge of a city's return into PERBASE.DBF, record by record in the
// file's order, each matched to the first applicant with the same ID
// (compared exactly, trimmed):
//   numbers      only an unnumbered applicant matches; it gets the CODE;
//   test results any applicant matches; it gets DBRESULT, and the CODE
//                when it has none;
//   evaluations  any applicant matches; it gets DBRESULT, PGRESULT,
//                TPRESULT, PWNO, PASSNO, FAILNO and NONENO, and the CODE when
//                it has none. An ID that no applicant holds is appended as a
//                new record with the ID, the committee, the name (when the
//                file has one), the CODE and the seven results, so that the
//                same file merged again updates that record instead of
//                adding another.
// The city's values win over those present, audited ones included. A taken
// record with a blank ID matches nobody and is never appended.
//
// The installation's lock is held across the whole merge: the search for
// an ID and the append that depends on it, and every numbering, run as one
// against the other writers of the table. The whole merge is worked out
// from one walk of the applicants before anything is written
// (CityReturnPlan); then the changed applicants get the merged fields, and
// only those, block by block of the table, and the new ones are appended.
// A record that cannot be merged ends the merge with what came before it
// written.
#include <filesystem>
#include <string>

#include "exchange/city_return.h"

namespace lanshan::exchange {

struct MergeOutcome {
  int updated = 0;   // applicants given the file's values
  int notFound = 0;  // taken records that matched nobody (and were not appended)
  int appended = 0;  // evaluations: new applicants made from the file
};

// A write that failed part-way: what() is the engine's message followed by
// how many applicants had been written.
class MergeFailure : public std::runtime_error {
 public:
  MergeFailure(const std::string& message, MergeOutcome done)
      : std::runtime_error(message), done_(done) {}
  const MergeOutcome& done() const { return done_; }

 private:
  MergeOutcome done_;
};

class CityReturnMerge {
 public:
  // Throws data::InstallationBusy when the lock cannot be had (nothing was
  // written), MergeFailure when a write fails, table::TableError when
  // PERBASE.DBF cannot be opened or read (nothing was written).
  static MergeOutcome run(const CityReturn& file, const std::filesystem::path& perbase,
                          const std::filesystem::path& lockFile);

  // The end report.
  static std::string report(CityReturnKind kind, const MergeOutcome& outcome);
};

}  // namespace lanshan::exchange
