#pragma once
// The specialty printed in the object list of the ability test (DBMD): the
// free-text specialty of "411", "432" and "716", the school stage of a
// teacher's title, or the name of the specialty in SPEFIELD.DBF, with the
// stage after it. A specialty missing from SPEFIELD.DBF prints as two
// blanks, or as the stage alone.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::evaluation {

struct ObjectListApplicant {
  std::string_view dspec;   // DSPECTMP: the specialty code
  std::string_view dspec1;  // the qualifier
  std::string_view nproff;  // the title applied for
};

class ObjectListSpecialty {
 public:
  // The NAME of the first SPEFIELD.DBF row whose code equals the code;
  // nullopt when there is none.
  using Lookup = std::function<std::optional<std::string>(std::string_view code)>;

  static std::string text(const ObjectListApplicant& applicant, const Lookup& lookup);
};

}  // namespace lanshan::evaluation
