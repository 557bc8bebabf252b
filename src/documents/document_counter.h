#pragma once
// The document counter FILENO.DBF: one record whose FILENO is the next free
// document number. An issuing run reads it when it starts and advances it
// when it ends; the advance takes the installation's lock, reads the
// counter again and never lowers it, so that two runs that overlap leave
// the higher value. Only the administrator's setting (INT_FILE) may lower
// it.
#include <optional>
#include <string>
#include <string_view>

#include "data/installation_lock.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

class DocumentCounter {
 public:
  DocumentCounter(const platform::Places& places, const data::FolderSettings& folders);

  // The trimmed FILENO of the record; nullopt when the table holds none.
  std::optional<std::string> next() const;

  // The number after `number` as decimal text: serial 9999 of a year is
  // followed by serial 0000 of the next. Empty for a text that is not digits.
  static std::string after(std::string_view number);
  // `number` as an integer; nullopt unless it is 1 to 8 digits after trimming.
  static std::optional<long> value(std::string_view number);

  // The administrator's setting: the trimmed text, whatever it is. Writes
  // nothing when the table holds no record.
  void set(std::string_view text) const;

  // After a run of the applicant road whose last number was `last`: the
  // counter becomes last + 1 when last is at least the stored value.
  void advanceAfterApplicants(std::string_view last) const;
  // After a run of the recognition road: last + 1, right-aligned in 8
  // characters, unless the stored value is already higher.
  void advanceAfterRecognised(std::string_view last) const;
  // The same within an issuing run that holds the installation's lock.
  void advanceAfterApplicants(std::string_view last, const data::InstallationLock& held) const;
  void advanceAfterRecognised(std::string_view last, const data::InstallationLock& held) const;

 private:
  void raiseTo(long next, bool rightAligned) const;
  void raiseHeld(long next, bool rightAligned) const;

  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents
