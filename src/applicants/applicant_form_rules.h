#pragma once
// The rules behind the cascades of the applicant entry and modification
// form: which specialty list a committee gets, the stage words of teacher
// committees, the qualifier made from a typed specialty name, the law
// suffix of a subject, the college-length suffix of an education, the
// caption of the years in the specialty, the ability-test list of an
// application type and the age-exemption rows. Plain functions; the form
// shows what they return.
#include <optional>
#include <string>
#include <string_view>

#include "data/code_list.h"
#include "data/code_lists.h"

namespace lanshan::applicants {

// Where a committee's specialty list comes from when the list is entered.
enum class SpecialtySource {
  InitialCommittee,  // the specialties of its member sub-committees
  Range,             // SPEFIELD.DBF rows of its range ("109" adds 751-758)
  Stage,             // the stage picker, then the rows of that stage
  None,              // no list is built: the list is empty
};

// The qualifier and the box text after a specialty name is typed.
struct TypedQualifier {
  std::string dspec_1;
  std::string shown;
};

struct AbilityTestList {
  data::CodeList list;
  std::optional<std::size_t> preset;  // the row shown after leaving the type
  std::string presetCode;             // the state it stands for
};

class ApplicantFormRules {
 public:
  static constexpr std::size_t kQualifierWidth = 36;  // DSPEC1
  static constexpr std::size_t kSubjectWidth = 24;    // SSPEC1, SSPEC2
  static constexpr const char* kLawSuffix = "(法律)";

  static bool containsTeacher(std::string_view committeeName);  // "中小学教师" inside
  static bool beginsTeacher(std::string_view committeeName);    // begins "中小学教师"
  static bool vocational(std::string_view committeeName);       // begins "中专教师"
  static bool initialCommittee(std::string_view code);          // begins "4"

  static SpecialtySource specialtySource(std::string_view code, std::string_view name);

  // "高中", "初中", "小学", "幼儿园" for a qualifier beginning "1" to "4".
  static std::string stageWord(std::string_view dspec_1);
  // The same in brackets: "(高中)" …; empty for any other qualifier.
  static std::string stageSuffix(std::string_view dspec_1);
  // Whether a specialty's XUEDUAN tag (compared by prefix) belongs to the
  // stage "1" to "4".
  static bool fitsStage(std::string_view xueduan, char stage);

  // Specialties taking a typed name.
  static bool typedName(std::string_view dspeccode);  // 411, 432, 716
  static bool laboratory(std::string_view dspeccode);  // 541 to 545

  // What leaving the specialty-name box makes of the typed text. The
  // qualifier never passes the 36 bytes of DSPEC1 and is never cut inside a
  // character. Not for specialty 432, whose qualifier comes from the course
  // list.
  static TypedQualifier typedQualifier(bool teacherCommittee, std::string_view dspeccode,
                                       std::string_view before, std::string_view typed);

  // The subject up to its first "(", followed by "(法律)" for a law major;
  // the subject is cut first so that the suffix stays whole within 24 bytes.
  static std::string lawSubject(std::string_view subject, bool law);

  // The first 4 bytes of an education's name, followed for a junior-college
  // education ("07") by "(三年制)" when the qualifier begins "1" and by
  // "(二年制)" otherwise.
  static std::string collegeEducationText(std::string_view educName, std::string_view educCode,
                                          std::string_view dspec_1);
  // As the modification shows a stored applicant at opening: "(三年制)" for
  // a qualifier beginning "1", "(二年制)" for "2", no length otherwise.
  static std::string storedCollegeEducationText(std::string_view educName,
                                                std::string_view dspec_1);
  static bool collegeLengthTitle(std::string_view nproffcode);  // 187, 259, 243

  // "执业年限" for the practising titles with a current post beginning
  // "主治", else "专业年限".
  static std::string yearsCaption(std::string_view nproffcode, std::string_view currentPost);

  // The position text stored for the answer 1 to 5 of the position picker.
  static std::string positionText(int position);

  // Types "04" and "06": every NOANS.DBF row but the first, "应测试" shown
  // ("01"). Other types: every row, and when no state was chosen yet,
  // "不需测试" shown ("00").
  static AbilityTestList abilityTest(const data::CodeList& noans, std::string_view classcode,
                                     std::string_view current);
  static bool abilityTestType(std::string_view classcode);  // 04, 06

  // The foreign-language or computer list of an applicant: without the
  // age-exemption row unless it is offered.
  static data::CodeList resultList(const data::ResultList& full, bool ageExemptionOffered);
};

}  // namespace lanshan::applicants
