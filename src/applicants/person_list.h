#pragma once
// The rows of the person list PCHOICE and what it does to the applicant a
// row names. Each row keeps the record number of its applicant and the ID
// it showed: before a row is acted on, the record must still be there with
// that ID (and, for the deletion of unnumbered applicants, still without a
// number), since another operator may have deleted, numbered or packed
// since the listing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "applicants/applicant_mode.h"
#include "data/applicant_condition.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::applicants {

struct PersonRow {
  std::uint32_t recno = 0;
  std::string id;    // the ID shown, trimmed
  std::string text;  // the row as the list shows it
};

class PersonList {
 public:
  static constexpr const char* kHasPhoto = "（有照片";
  static constexpr const char* kNoPhoto = "（照片？";

  PersonList(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  // The applicants meeting the condition, in the order by unit, then level.
  // Opens PERBASE.DBF shared and closes it; throws table::TableError.
  std::vector<PersonRow> rows(const data::ApplicantCondition& condition) const;

  // The row text: the ID as stored (18 characters), two spaces, the name as
  // stored (8 bytes), two spaces and the photo mark.
  static std::string rowText(std::string_view id, std::string_view name, bool photo);

  // Whether the row still names the applicant it showed. Throws
  // table::TableError when the table cannot be read.
  bool current(const PersonRow& row, const ApplicantMode& mode) const;

  enum class Removal { Removed, Gone, Busy };
  // Deletes the row's applicant: PERBASE.DBF opened for exclusive use, the
  // record checked again, marked deleted and the table packed. Busy when
  // another handle has the table open, Gone when the row is stale; in
  // either case nothing is changed. A pack that fails takes the mark back
  // before its error is thrown, so nothing is ever deleted in part.
  Removal remove(const PersonRow& row, const ApplicantMode& mode) const;

 private:
  std::filesystem::path perbase() const;

  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::applicants
