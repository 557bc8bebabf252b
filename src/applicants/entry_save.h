#pragma once
// The save of the applicant entry and modification: the field checks in
// their order (every failing one gives its line), the input of the
// eligibility rule, and the 35 fields of the stored record. Plain functions
// of the form's values; the form shows the lines in MESSSHOW.
#include <string>
#include <string_view>
#include <vector>

#include "applicants/eligibility_input.h"
#include "applicants/entry_save_input.h"

namespace lanshan::table {
class Record;
}

namespace lanshan::applicants {

inline constexpr const char* kSaveErrorTitle = "错误信息";

// What the checks need beside the form's values.
struct EntrySaveSetting {
  std::string mycompcode;
  int currentYear = 0;
  bool idTaken = false;  // another record of the table holds the ID
};

class EntrySave {
 public:
  // The lines of every failing check, in the order of the checks.
  static std::vector<std::string> errors(const EntrySaveInput& in, const EntrySaveSetting& s);
  // The lines joined by line feeds, as MESSSHOW shows them.
  static std::string joined(const std::vector<std::string>& lines);

  static EligibilityInput eligibility(const EntrySaveInput& in, int checkType,
                                      const std::string& mycompcode, int currentYear);

  // Gives `record` the 35 fields (data::ApplicantDraft::writeTo). The entry
  // joins year and month of the graduation dates with '.', the modification
  // with '/'. The caller has checked the input.
  static void compose(table::Record& record, const EntrySaveInput& in, char dateSeparator);

  // The titles whose applicants choose a school position.
  static bool needsSchoolPosition(std::string_view nproffcode);
  // The titles whose years in the specialty are years of practice.
  static bool practisingTitle(std::string_view nproffcode);
};

}  // namespace lanshan::applicants
