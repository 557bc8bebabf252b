#pragma once
// The applicant file the receipt audit walks through (perb_name): made
// ready once, exclusively, then read: one record by its number, each read a
// shared open of its own, or all of them at once.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/applicant_draft.h"

namespace lanshan::exchange {

// A record of the received file as the audit shows it. A record whose
// values cannot be received as they stand is shown with the fields that
// can be read and with what is wrong with the others (which show empty).
struct ReceivedRecord {
  data::ApplicantDraft draft;
  std::vector<std::string> faults;  // empty when the record can be received
};

class ReceivedFile {
 public:
  explicit ReceivedFile(std::filesystem::path path) : path_(std::move(path)) {}
  const std::filesystem::path& path() const { return path_; }

  // A level-1 receiving unit (a code of 3 characters, or "000" at its
  // characters 4-6) takes the initial committees' records out of a file
  // whose path's last ten characters begin with "P" (PER000.DBF and
  // PERnnn.DBF, not a department's Pdddddd.DBF).
  static bool reducedAt(std::string_view mycompcode, const std::filesystem::path& file);

  // The first activation: opens the file exclusively, checks its structure
  // (ReceivedFileFault when it cannot be received), deletes the records
  // whose SPECGRP begins with "4" when `reduce`, and packs it, so its
  // records are numbered 1 to n; returns n. The records' values are not
  // checked here: each is checked when it is shown, and those deleted are
  // never shown. A table error (the file in use elsewhere, a medium that
  // cannot be written) leaves the file as it was.
  std::uint32_t prepare(bool reduce) const;

  // Record k (1 to n), with what is wrong with its values;
  // ReceivedFileFault when it is no longer there.
  ReceivedRecord read(std::uint32_t k) const;
  // Records 1 to n as read() gives them, in one shared open and one pass.
  // What read() would throw for a record is kept with it, to be thrown when
  // it is shown; a record no longer there has neither (read() would refuse
  // it with changed()).
  struct Read {
    std::optional<ReceivedRecord> record;
    std::exception_ptr error;
  };
  std::vector<Read> readAll(std::uint32_t n) const;
  // What the operator is told when a record is no longer there.
  std::string changed() const;

 private:
  std::filesystem::path path_;
};

}  // namespace lanshan::exchange
