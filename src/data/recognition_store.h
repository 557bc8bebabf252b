#pragma once
// The recognised persons of PERB.DBF for the entry and modification form:
// the record to modify, the work unit of the last person stored, the
// duplicate test of identity numbers, and the one write of a person.
//
// Reads open the table shared and close it again. The write runs under the
// installation's lock, with the table opened exclusively: the duplicate
// test is made again there, so two operators storing one number at once
// store it once; a modification re-reads its record first and writes only
// while it still holds the number that was loaded (a pack by another
// operator may have moved another person, or none, onto that number).
// Nothing is written unless every test before it passed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/login_state.h"
#include "platform/places.h"
#include "table/record.h"

namespace lanshan::data {

struct RecognisedUnit {
  std::string company;    // COMPANY, trailing blanks dropped
  std::string ownercode;  // OWNER, trimmed
};

struct RecognitionWrite {
  enum class Kind { Saved, Duplicate, Stale, Failed };
  Kind kind = Kind::Saved;
  std::string failure;     // Stale, Failed: what the operator is told
  std::uint32_t recno = 0;  // Saved: the record written
};

class RecognitionStore {
 public:
  RecognitionStore(const platform::Places& places, const FolderSettings& folders);

  static constexpr const char* kStale =
      "该认定人员记录已被其他操作员删除或改变，本次修改未存盘，请退出后重新选择！";
  static constexpr const char* kBusy =
      "认定人员数据库正由其他操作员使用，本次未存盘，请稍后再按存盘！";

  // The record when it is there and not deleted; nullopt otherwise.
  // Throws table::TableError when the table cannot be read.
  std::optional<table::Record> live(std::uint32_t recno) const;
  // Whether record `recno` is live and holds the identity number `id`.
  bool holds(std::uint32_t recno, const std::string& id) const;
  // The work unit and its nature of the last live record in stored order;
  // nullopt for an empty table.
  std::optional<RecognisedUnit> lastUnit() const;
  // Whether a live record other than `except` holds the number (data::Perb).
  bool idTaken(const std::string& id, std::optional<std::uint32_t> except = std::nullopt) const;
  // The first six characters of the own unit's code (DEPART of COMPANY.DBF
  // as stored, blank-padded); six blanks when the table holds no unit.
  std::string unitPart() const;

  // Gives `compose` the record to fill (a blank one for a new person, the
  // stored one for `recno`) and writes it: appended, or over record
  // `recno`, which must still be live and hold `loadedId`.
  using Compose = std::function<void(table::Record&)>;
  RecognitionWrite write(const std::string& id, const Compose& compose,
                         std::optional<std::uint32_t> recno = std::nullopt,
                         const std::string& loadedId = {}) const;

  // How long the write waits for the lock and for the table to itself.
  void setWait(std::chrono::milliseconds wait) { wait_ = wait; }

 private:
  const platform::Places& places_;
  const FolderSettings& folders_;
  std::chrono::milliseconds wait_;
};

}  // namespace lanshan::data
