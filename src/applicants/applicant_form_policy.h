#pragma once
// The policy lookup ("政策查询") of the applicant forms: the conditions of
// the chosen title from TJ1.DBF and TJ2.DBF, by the title's policy year.
#include <string>
#include <string_view>

namespace lanshan::table {
class Table;
}

namespace lanshan::applicants {

class ApplicantFormPolicy {
 public:
  // The heading of a title of policy year "2000": the entry's names 2019,
  // the modification's 2000, as each form has always shown it.
  static constexpr const char* kEntryHeading = "    按2019年东岭省职改办文件规定正常申报";
  static constexpr const char* kModifyHeading = "    按2000年东岭省职改办文件规定正常申报";

  // The TJ2.DBF key of a committee: a code whose characters 2-3 are "16"
  // becomes its first character and "14"; titles 249 and 250 use "223".
  static std::string committeeKey(std::string_view specgrpcode, std::string_view nproffcode);

  // The text the viewer shows. Throws table::TableError when a table
  // cannot be read.
  static std::string text(const table::Table& proff, const table::Table& tj1,
                          const table::Table& tj2, std::string_view nproffcode,
                          std::string_view specgrpcode, const char* heading);
};

}  // namespace lanshan::applicants
