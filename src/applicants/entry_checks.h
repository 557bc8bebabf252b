#pragma once
// The checks the applicant entry (and modification) form makes when a field
// is left: the name's blanks, what the ID tells and whether it is taken, the
// age limits of the exemption rows, graduation years and months, the count
// of basic-competence ratings and the regional exemption. Plain functions of
// the values; the form shows what they return.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lanshan::table {
class Table;
}

namespace lanshan::applicants {

inline constexpr const char* kIdLengthComplaint = "身份证号码应为18位数字，请正确输入！";
// The modification words the same complaint differently.
inline constexpr const char* kIdLengthComplaintModify = "身份证号码应为15位或18位数字，请正确输入！";
inline constexpr const char* kIdBirthDateComplaint = "身份证号码的出生日期部分有误，请修改！";
inline constexpr const char* kIdDuplicateComplaint = "身份证号码重复，请正确输入！";
inline constexpr const char* kTooOldMessage = "年龄大于六十岁不能申报！";
inline constexpr const char* kYearComplaint = "年份应为4位数字，请正确输入！";
inline constexpr const char* kMonthComplaint = "月份输入有误，请重新输入！";
inline constexpr const char* kPassComplaint =
    "在近五年的考核情况中，基本称职次数不能大于1，否则，无申报资格！";
inline constexpr const char* kRegionalMessage =
    "请检查是否符合远城区中级外语年龄免试（地域免试）条件！";

// What an ID number tells, read as the form reads it when the ID is left.
struct IdReading {
  enum class Fault { None, Length, BirthDate };
  Fault fault = Fault::None;
  std::string id;         // trimmed
  std::string birthDate;  // YYYY.MM.DD
  int birthYear = 0;
  bool male = false;
};

class EntryChecks {
 public:
  // Every half-width blank removed; then, when more than 2 bytes remain,
  // every full-width blank too.
  static std::string cleanName(std::string_view typed);

  // Length 15 or 18 first, then a real calendar date at the birth-date
  // positions, then the sex from character 15 or 17 (odd is male).
  static IdReading readId(std::string_view id);

  // Above 60, unless the installation's unit code begins with "724".
  static bool tooOld(int age, std::string_view mycompcode);
  // Whether the age-exemption row stays in the foreign-language list:
  // from 50 for a woman and 55 for a man (45 and 50 at "724" installations).
  static bool languageAgeExemptionOffered(bool male, int age, std::string_view mycompcode);
  // The same for the computer list: from 50 (45 for a woman at "724").
  static bool computerAgeExemptionOffered(bool male, int age, std::string_view mycompcode);

  // A trimmed year of 4 characters beginning with "19" or "20".
  static bool graduationYearOk(std::string_view year);
  // A month read as a number from 1 to 12 (an empty box reads 0).
  static bool graduationMonthOk(std::string_view month);
  // What the save asks of a graduation time: a trimmed year of 4
  // characters and a month from 1 to 12 (the receipt audit asks the same).
  static bool graduationTimeOk(std::string_view year, std::string_view month);
  // At most one basic-competence rating.
  static bool basicCompetenceOk(std::string_view pass);

  // The first three characters of the unit code, read as a number, lie
  // from 808 to 813.
  static bool outerDistrict(std::string_view mycompcode);
  // The regional exemption ("05") fits an applicant from an outer district
  // who is old enough: 50 for a man and 45 for a woman at level "01", 45 and
  // 40 at the other levels. An unknown birth year (0) is not old enough.
  static bool regionalExemptionOk(std::string_view mycompcode, std::string_view level, bool male,
                                  int birthYear, int currentYear);
};

}  // namespace lanshan::applicants
