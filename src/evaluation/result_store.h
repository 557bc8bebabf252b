#pragma once
// The applicant table PERBASE.DBF as the result dialogs and navigators use
// it: counts under a condition, stepping from one applicant that meets it
// to the next in record order or in the order DBMDSTR, fresh reads of one
// applicant, and writes that replace single fields. The table is opened
// shared for each call and closed again, so what another operator wrote
// meanwhile is always seen; a write reads the record at that moment and
// changes only the fields it names.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/login_state.h"
#include "evaluation/result_condition.h"
#include "platform/places.h"
#include "table/record.h"
#include "table/table.h"

namespace lanshan::evaluation {

enum class ApplicantOrder { Record, Dbmdstr };

class ResultStore {
 public:
  ResultStore(const platform::Places& places, const data::FolderSettings& folders);


  std::uint32_t count(const ResultCondition& condition) const;
  // The record numbers of the applicants that meet the condition, in order
  // (what a print walks, reading the table once).
  std::vector<std::uint32_t> select(const ResultCondition& condition, ApplicantOrder order) const;

  // The first applicant that meets the condition now, and the one after or
  // before `from` (which need not meet it any more); nullopt when there is
  // none.
  std::optional<std::uint32_t> first(const ResultCondition& condition, ApplicantOrder order) const;
  std::optional<std::uint32_t> next(const ResultCondition& condition, ApplicantOrder order,
                                    std::uint32_t from) const;
  std::optional<std::uint32_t> previous(const ResultCondition& condition, ApplicantOrder order,
                                        std::uint32_t from) const;

  // The record as stored now; nullopt when it is gone or deleted.
  std::optional<table::Record> live(std::uint32_t recno) const;
  // Replaces the named text fields of the record as stored now; false (and
  // nothing written) when the record is gone or deleted.
  bool replace(std::uint32_t recno,
               const std::vector<std::pair<std::string, std::string>>& fields) const;
  // The same, with numeric fields beside the text ones, in one write.
  bool replace(std::uint32_t recno, const std::vector<std::pair<std::string, std::string>>& texts,
               const std::vector<std::pair<std::string, double>>& numbers) const;

  // The NAME of the first SPEFIELD.DBF row whose code equals `dspec`.
  std::optional<std::string> specialtyName(const std::string& dspec) const;

 private:
  std::vector<std::uint32_t> ordered(const ResultCondition& condition, ApplicantOrder order,
                                     std::uint32_t alsoIncluding) const;
  table::Table perbase(table::Access access = table::Access::Shared) const;
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::evaluation
