#pragma once
// What a city's return does to PERBASE.DBF, worked out before anything is
// written: the taken records are indexed by ID, one walk of the table finds
// the applicants holding those IDs (and refuses a table whose IDs are not
// GBK), and the records are then gone through in file order against that
// index, with the rules of CityReturnMerge, as if merged one by one. Each
// value a record writes is turned into its stored bytes once. A record that
// cannot be merged (a value its field of PERBASE.DBF cannot hold, an
// applicant's CODE that is not GBK) ends the plan: the records before it
// stay planned, and its message is kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exchange/city_return.h"
#include "exchange/city_return_merge.h"
#include "table/table.h"

namespace lanshan::exchange {

class CityReturnPlan {
 public:
  // An applicant the plan changes: the taken records (by their place in
  // CityReturn::taken()) whose CODE and whose results it last gets, -1 for
  // none.
  struct Change {
    std::uint32_t recno;
    std::int32_t codeRow;
    std::int32_t resultRow;
  };

  // Throws table::TableError when the table cannot be read, lacks a field
  // the merge sets, or holds an ID that is not GBK.
  CityReturnPlan(const CityReturn& file, const table::Table& perbase);

  // The counts of the records planned.
  const MergeOutcome& outcome() const { return outcome_; }
  // The engine's message for the record that cannot be merged, if one
  // cannot; the records after it are not planned.
  const std::optional<std::string>& fault() const { return fault_; }

  // The applicants changed, in table order.
  const std::vector<Change>& changes() const { return changes_; }
  // Stores the planned values in the bytes of a changed applicant's record.
  void apply(const Change& change, char* record) const;
  // The new applicants, in the order they are appended.
  const std::vector<table::Record>& added() const { return added_; }

 private:
  struct Slot {
    int index;                // in PERBASE.DBF
    std::size_t offset;       // in its records
    std::size_t width;
    std::size_t imageOffset;  // in a row's image
  };
  // Bytes of a record stored from a row's image in one copy.
  struct Span {
    std::size_t offset, width, imageOffset;
  };
  struct RowFault {
    std::size_t row;
    std::size_t slot;
    std::string message;
  };

  // Turns each taken record's values into their stored bytes, calling
  // `alongside` with each record's place while its values are at hand.
  template <class Alongside>
  void encodeRows(const CityReturn& file, const table::Table& perbase, Alongside&& alongside);
  const char* image(std::int32_t row) const {
    return images_.data() + static_cast<std::size_t>(row) * imageWidth_;
  }

  std::vector<Slot> slots_;  // CODE first, then the results the kind sets
  std::vector<Span> resultSpans_;  // the results' slots, side by side where they are in the record
  std::size_t imageWidth_ = 0;
  std::string images_;       // each taken record's values as stored, one after the other
  std::vector<bool> codeLeavesUnnumbered_;
  std::vector<RowFault> rowFaults_;  // in row order
  MergeOutcome outcome_;
  std::optional<std::string> fault_;
  std::vector<Change> changes_;
  std::vector<table::Record> added_;
};

}  // namespace lanshan::exchange
