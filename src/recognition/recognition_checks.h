#pragma once
// The save checks of a recognised person, in their fixed order: the field
// checks, of which the first that fails is reported, and then the
// duplicate identity number, which is tested whatever the field checks
// found and whose message then takes the place of theirs. Each failure
// names the field the focus goes to, by the name of its editor.
#include <optional>
#include <string>

#include "data/recognition_draft.h"

namespace lanshan::recognition {

struct SaveFailure {
  std::string message;
  std::string focus;  // the editor's name: "NAME", "EDATE_YEAR", "EDUC2"…

  bool operator==(const SaveFailure&) const = default;
};

struct RecognitionChecks {
  static constexpr const char* kDuplicate =
      "数据库中已有身份证号相同的待认定人员记录，请修改！";

  // The first field check that fails; nullopt when all hold. The birth
  // year, month and day are those of the draft's birth boxes; numbers are
  // read as whole numbers (a blank box counts as 0).
  static std::optional<SaveFailure> fieldCheck(const data::RecognitionDraft& d, int currentYear);

  // What the save reports: the duplicate when there is one (focus to the
  // name), else the field check's failure.
  static std::optional<SaveFailure> report(std::optional<SaveFailure> fieldFailure,
                                           bool duplicate);

  // The class compared with "1" as text: classes "2", "3" and "4" carry
  // the date and the committee.
  static bool classAboveOne(const std::string& classcode);
};

}  // namespace lanshan::recognition
