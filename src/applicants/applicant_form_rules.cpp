/*
 * Turns codes and names into the lists, captions and stored texts of the form, without keeping
 * state between calls. The first character of a qualifier carries a stage or a length of study, so
 * the same string is read here by several rules and rebuilt when a name is typed. Inputs are
 * mostly trimmed before comparison, and widths are counted in GBK bytes.
 */
#include "applicants/applicant_form_rules.h"

#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// Maps a leading "1" to "4" to 1 to 4 and anything else, empty included, to 0, which is the empty
// word in the table of stageWord.
int stageIndex(std::string_view dspec_1) {
  if (dspec_1.empty() || dspec_1[0] < '1' || dspec_1[0] > '4') return 0;
  return dspec_1[0] - '0';
}

}  // namespace

bool ApplicantFormRules::containsTeacher(std::string_view name) {
  return name.find("中小学教师") != std::string_view::npos;
}
bool ApplicantFormRules::beginsTeacher(std::string_view name) {
  return text::trimLeft(name).starts_with("中小学教师");
}
bool ApplicantFormRules::vocational(std::string_view name) {
  return text::trimLeft(name).starts_with("中专教师");
}
bool ApplicantFormRules::initialCommittee(std::string_view code) {
  return text::trim(code).starts_with("4");
}

// A "4" code gives InitialCommittee, a "5" code None and other codes, even a blank one, Range; a
// teacher name turns each of these into Stage.
SpecialtySource ApplicantFormRules::specialtySource(std::string_view code, std::string_view name) {
  const std::string c = text::trim(code);
  // The cases are tried in order and a later one replaces an earlier one.
  SpecialtySource source = SpecialtySource::None;
  if (c.starts_with("4")) source = SpecialtySource::InitialCommittee;
  if (!beginsTeacher(name) && !c.starts_with("5") && !c.starts_with("4"))
    source = SpecialtySource::Range;
  // Must stay last: a teacher committee whose code begins "4" still needs the stage picker.
  if (containsTeacher(name)) source = SpecialtySource::Stage;
  return source;
}

std::string ApplicantFormRules::stageWord(std::string_view dspec_1) {
  static const char* words[] = {"", "高中", "初中", "小学", "幼儿园"};
  return words[stageIndex(dspec_1)];
}

std::string ApplicantFormRules::stageSuffix(std::string_view dspec_1) {
  const std::string w = stageWord(dspec_1);
  return w.empty() ? "" : "(" + w + ")";
}

// A tag can serve several stages: "ZX" fits 1 and 2, "CX" fits 2 and 3, "GCX" fits 1 to 3, while
// "YEY" fits 4 alone. A blank tag fits none.
bool ApplicantFormRules::fitsStage(std::string_view xueduan, char stage) {
  static const std::vector<std::vector<const char*>> tags = {
      {"GZ", "ZX", "GCX"}, {"CZ", "ZX", "CX", "GCX"}, {"CX", "XX", "GCX"}, {"YEY"}};
  if (stage < '1' || stage > '4') return false;
  const std::string tag = text::trim(xueduan);
  for (const char* t : tags[stage - '1'])
    if (!tag.empty() && text::prefixEquals(tag, t)) return true;
  return false;
}

bool ApplicantFormRules::typedName(std::string_view dspeccode) {
  return text::isOneOf(dspeccode, {"411", "432", "716"});
}

bool ApplicantFormRules::laboratory(std::string_view dspeccode) {
  return text::isOneOf(dspeccode, {"541", "542", "543", "544", "545"});
}

// Splits the result in two: dspec_1 is stored with its leading digit, shown is what the box
// displays without it. The digit comes from the qualifier held before typing, since the operator
// does not see it in the box.
TypedQualifier ApplicantFormRules::typedQualifier(bool teacherCommittee,
                                                  std::string_view dspeccode,
                                                  std::string_view before,
                                                  std::string_view typed) {
  std::string name = text::trim(typed);
  TypedQualifier q;
  if (teacherCommittee && text::trim(dspeccode) == "716") {
    // The stage the box showed is no part of the name: the form adds it.
    for (const char* stage : {"(高中)", "(初中)", "(小学)", "(幼儿园)"}) {
      const std::string_view suffix(stage);
      if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name = text::trim(name.substr(0, name.size() - suffix.size()));
      // The stage is also removed from the front, in case the name was typed after it.
      if (name.starts_with(suffix)) name = text::trim(name.substr(suffix.size()));
    }
    // With "2" before and "语文(初中)" typed, the stored value is "2语文" and the box shows "语文(初中)".
    // The digit takes one of the 36 bytes, which leaves 35 for the name, or 17 Chinese characters.
    const std::string stage(before.substr(0, 1));
    const std::string kept = text::cutToWidth(name, kQualifierWidth - stage.size());
    q.dspec_1 = stage + kept;
    q.shown = kept + stageSuffix(before);
    return q;
  }
  std::string digit;
  // Laboratory specialties keep only a leading "1" or "2"; other specialties, or another first
  // character, store the name alone with the full 36 bytes.
  if (laboratory(dspeccode) && !before.empty() && (before[0] == '1' || before[0] == '2'))
    digit = std::string(1, before[0]);
  q.shown = text::cutToWidth(name, kQualifierWidth - digit.size());
  q.dspec_1 = digit + q.shown;
  return q;
}

// Cutting at the first "(" drops a suffix added earlier, so repeated calls do not double it. The
// suffix is 6 bytes wide, so a law subject keeps at most 18 bytes, or 9 Chinese characters.
std::string ApplicantFormRules::lawSubject(std::string_view subject, bool law) {
  std::string base(subject.substr(0, subject.find('(')));
  if (!law) return base;
  return text::cutToWidth(base, kSubjectWidth - text::gbkWidth(kLawSuffix)) + kLawSuffix;
}

// For code "07" an empty qualifier also gives "(二年制)"; other codes get no length.
std::string ApplicantFormRules::collegeEducationText(std::string_view educName,
                                                     std::string_view educCode,
                                                     std::string_view dspec_1) {
  std::string shown = text::cutToWidth(text::trim(educName), 4);
  if (text::trim(educCode) == "07") shown += dspec_1.starts_with("1") ? "(三年制)" : "(二年制)";
  return shown;
}

// Goes by the qualifier alone and does not look at the education code, so an unknown length shows
// nothing instead of "(二年制)".
std::string ApplicantFormRules::storedCollegeEducationText(std::string_view educName,
                                                           std::string_view dspec_1) {
  std::string shown = text::cutToWidth(text::trim(educName), 4);
  if (dspec_1.starts_with("1")) shown += "(三年制)";
  else if (dspec_1.starts_with("2")) shown += "(二年制)";
  return shown;
}

bool ApplicantFormRules::collegeLengthTitle(std::string_view nproffcode) {
  return text::isOneOf(nproffcode, {"187", "259", "243"});
}

// Both conditions must hold: title "120" with a post that does not begin "主治" still gets "专业年限".
std::string ApplicantFormRules::yearsCaption(std::string_view nproffcode,
                                             std::string_view currentPost) {
  const bool practising = text::isOneOf(nproffcode, {"120", "125", "220", "224", "225"});
  return practising && text::trim(currentPost).starts_with("主治") ? "执业年限" : "专业年限";
}

// The answer counts from 1 and the array from 0; 0 or 6 gives an empty text.
std::string ApplicantFormRules::positionText(int position) {
  static const char* texts[] = {"学校党政领导正职", "学校党政领导副职", "教研机构领导正职",
                                "教研机构领导副职", "未担任校级领导职务"};
  return position >= 1 && position <= 5 ? texts[position - 1] : "";
}

bool ApplicantFormRules::abilityTestType(std::string_view classcode) {
  return text::isOneOf(classcode, {"04", "06"});
}

// For the required types the current state is ignored and the preset is set afresh; for the others
// a state already chosen is kept if the list has it.
AbilityTestList ApplicantFormRules::abilityTest(const data::CodeList& noans,
                                                std::string_view classcode,
                                                std::string_view current) {
  AbilityTestList out;
  const bool required = abilityTestType(classcode);
  // Starting at 1 skips the first row. The preset is therefore looked up in the new list, where
  // row numbers are one lower than in noans.
  for (std::size_t i = required ? 1 : 0; i < noans.size(); ++i)
    out.list.add(noans.codeAt(i), noans.nameAt(i));
  if (required) {
    out.preset = out.list.indexOfName("应测试");
  } else if (text::trim(current).empty()) {
    out.preset = out.list.indexOfName("不需测试");
  } else {
    out.preset = out.list.indexOfCode(current);
  }
  // When the wanted row is absent there is no preset and the code stays empty.
  if (out.preset) out.presetCode = text::trim(out.list.codeAt(*out.preset));
  return out;
}

// The exemption index refers to the full list, so rows after a dropped one move up by one in the
// result.
data::CodeList ApplicantFormRules::resultList(const data::ResultList& full, bool offered) {
  data::CodeList list;
  for (std::size_t i = 0; i < full.list.size(); ++i)
    if (offered || !full.ageExemption || i != *full.ageExemption)
      list.add(full.list.codeAt(i), full.list.nameAt(i));
  return list;
}

}  // namespace lanshan::applicants
