/*
 * Collects every complaint about an applicant form's draft, turns an accepted draft into the input
 * of the eligibility rule, and fills a table record from it. The three steps share no state and
 * open no table; what they need beside the draft, such as whether the ID is taken, comes in from
 * the caller. The order matters: the eligibility input and the record are meant for a draft whose
 * error list came back empty, since neither step reports bad values itself.
 */
#include "applicants/entry_save.h"

#include "applicants/entry_checks.h"
#include "data/applicant_fields.h"
#include "data/applicant_id.h"
#include "table/record.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

constexpr const char* kPositionTexts[] = {"学校党政领导正职", "学校党政领导副职",
                                          "教研机构领导正职", "教研机构领导副职",
                                          "未担任校级领导职务"};

// The four tests are independent, so a wholly blank education gives four lines: time, school,
// subject and education name. It serves the first education and, when there is one, the second,
// with the same wording for both.
void educationLines(const EntryEducation& e, std::vector<std::string>& lines) {
  if (!EntryChecks::graduationTimeOk(e.year, e.month))
    lines.emplace_back("申报人员的申报类型所要求学历的毕业时间不正确，请输入！");
  // Code "11" needs neither school nor subject, while "09" and "12" are excused from the subject
  // alone and still need a school.
  if (text::isBlank(e.college) && text::trim(e.code) != "11")
    lines.emplace_back("申报人员的申报类型所要求学历的毕业学校没输入，请输入！");
  if (text::isBlank(e.subject) && !text::isOneOf(e.code, {"09", "11", "12"}))
    lines.emplace_back("申报人员的申报类型所要求学历的专业没输入，请输入！");
  if (text::isBlank(e.code))
    lines.emplace_back("申报人员的申报类型所要求学历的学历名称没选择，请选择！");
}

// Takes two tests to pass: readId must find no fault in length or birth date, and the trimmed
// number it returns must also be well formed by the data layer's rule.
bool idUsable(const EntrySaveInput& in) {
  const IdReading r = EntryChecks::readId(in.id);
  return r.fault == IdReading::Fault::None && data::ApplicantId::isWellFormed(r.id);
}

}  // namespace

bool EntrySave::needsSchoolPosition(std::string_view nproffcode) {
  return text::isOneOf(nproffcode, {"149", "150", "249", "250"});
}

bool EntrySave::practisingTitle(std::string_view nproffcode) {
  return text::isOneOf(nproffcode, {"120", "125", "220", "224", "225"});
}

std::vector<std::string> EntrySave::errors(const EntrySaveInput& in, const EntrySaveSetting& s) {
  std::vector<std::string> lines;
  // Adds a line on failure and goes on, so the operator sees all the faults at once; the order of
  // the calls below is the order of the lines.
  auto add = [&](bool failed, const char* line) {
    if (failed) lines.emplace_back(line);
  };
  // The fields that must be given, as their constraints say.
  auto missing = [](std::string_view field, std::string_view value) {
    return data::ApplicantFields::missing(field, value);
  };
  add(missing("NAME", in.name), "申报人员姓名没有输入，请输入！");
  add(missing("ID", in.id), "申报人员身份证号码没有输入，请输入！");
  // A blank ID is left to the missing-field line above, so it does not count as wrong too. For a
  // given ID, an unset sex or a blank birth date is enough to refuse it, even when the number
  // itself reads well.
  add(!text::isBlank(in.id) && (!in.sex || text::isBlank(in.birthdate) || !idUsable(in)),
      "申报人员身份证号码不正确，请输入！");
  add(!text::isBlank(in.id) && s.idTaken, kIdDuplicateComplaint);
  add(missing("COMPANY", in.company), "申报人员所属法人单位没有输入，请输入！");
  add(missing("OWNER", in.ownercode), "申报人员所属法人单位的性质没选择，请选择！");
  add(missing("LEVEL", in.levelcode), "申报人员的申报级别没选择，请选择！");
  add(missing("SPECGRP", in.specgrpcode), "申报人员的申报评委会没选择，请选择！");
  add(missing("CLASS", in.classcode), "申报人员的申报类型没选择，请选择！");
  educationLines(in.educ1, lines);
  if (in.secondEducation) educationLines(in.educ2, lines);
  add(missing("DSPEC", in.dspeccode), "申报人员的从事专业没选择，请选择！");
  // The wording follows the title: with "120" a blank value is reported as missing years of
  // practice, with other titles as missing years in the specialty.
  if (text::isBlank(in.dage))
    lines.emplace_back(practisingTitle(in.nproffcode) ? "申报人员的执业年限没输入，请输入！"
                                                      : "申报人员的从事专业年限没输入，请输入！");
  // The fenliu mark waives the post and its years, here and for the earlier post below. The
  // earlier post is asked for only when earlierPost is set.
  add(text::isBlank(in.oproff1) && !in.fenliu, "申报人员的现受聘职务没输入，请输入！");
  add(text::isBlank(in.total1) && !in.fenliu, "申报人员的现受聘职务的受聘年限没输入，请输入！");
  add(in.earlierPost && text::isBlank(in.oproff2) && !in.fenliu,
      "申报人员的现受聘职务没输入，请输入！");
  add(in.earlierPost && text::isBlank(in.total2) && !in.fenliu,
      "申报人员的现受聘职务的受聘年限没输入，请输入！");
  add(missing("NPROFF", in.nproffcode), "申报人员的申报职务没选择，请选择！");
  // One of the two counts is enough, and a typed "0" is not blank, so it passes here. Level "03"
  // is excused altogether.
  add(text::isBlank(in.excellent) && text::isBlank(in.good) && text::trim(in.levelcode) != "03",
      "申报人员的考核情况不符合要求，系统拒绝接收！");
  // Application type "05" needs neither the foreign-language nor the computer result.
  const bool noResultsNeeded = text::trim(in.classcode) == "05";
  add(text::isBlank(in.englishcode) && !noResultsNeeded, "申报人员的外语考试情况没选择，请选择！");
  add(text::isBlank(in.computercode) && !noResultsNeeded,
      "申报人员的计算机考试情况没选择，请选择！");
  add(!in.abilityTestShown, "申报人员的水平能力测试情况没有选择，请选择！");
  // The limit holds for each figure by itself: 49 passes and 50 fails. The earlier post's years
  // are tested here even when earlierPost is not set.
  add(wholeNumber(in.total1) >= 50 || wholeNumber(in.total2) >= 50 || wholeNumber(in.dage) >= 50,
      "年限输入格式不正确，请重新输入！");
  // Foreign-language choice "05" claims the regional exemption, so it is tested against the sex
  // and birth year read from the ID, not against the form's own sex and birth date boxes.
  if (text::trim(in.englishcode) == "05") {
    const IdReading id = EntryChecks::readId(in.id);
    add(!EntryChecks::regionalExemptionOk(s.mycompcode, in.levelcode, id.male, id.birthYear,
                                          s.currentYear),
        "请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！");
  }
  if (needsSchoolPosition(in.nproffcode)) {
    const std::string pos = text::trim(in.position);
    bool fits = false;
    // A prefix is enough, so a position with more text after one of the listed titles still fits;
    // a blank position fits none.
    for (const char* t : kPositionTexts) fits = fits || pos.starts_with(t);
    add(!fits, "中小学教师申报需选择输入行政职务！");
  }
  return lines;
}

std::string EntrySave::joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    if (!out.empty()) out += '\n';
    out += l;
  }
  return out;
}

// Codes are trimmed and typed figures become numbers here, so the rule need not know the form's
// text. The qualifier is passed on as it stands.
EligibilityInput EntrySave::eligibility(const EntrySaveInput& in, int checkType,
                                        const std::string& mycompcode, int currentYear) {
  EligibilityInput e;
  e.checkType = checkType;
  e.applicationType = text::trim(in.classcode);
  e.level = text::trim(in.levelcode);
  e.specialty = text::trim(in.dspeccode);
  e.qualifier = in.dspec_1;
  e.currentPost = text::trim(in.oproff1);
  e.transferredCivilServant = in.fenliu;
  e.yearsInSpecialty = wholeNumber(in.dage);
  // The earlier post's years count only while earlierPost is set: 3 and 4 years give 7 with it and
  // 3 without, whatever is left in the second box.
  e.yearsInPost = wholeNumber(in.total1) + (in.earlierPost ? wholeNumber(in.total2) : 0);
  e.education1 = wholeNumber(in.educ1.code);
  e.graduationYear1 = wholeNumber(in.educ1.year);
  // Without a second education its two fields keep their defaults, so leftovers in the boxes
  // cannot reach the rule.
  if (in.secondEducation) {
    e.education2 = wholeNumber(in.educ2.code);
    e.graduationYear2 = wholeNumber(in.educ2.year);
  }
  e.excellent = wholeNumber(in.excellent);
  e.good = wholeNumber(in.good);
  e.pass = wholeNumber(in.pass);
  e.birthYear = birthYearFromId(in.id);
  e.unitCode = mycompcode;
  e.currentYear = currentYear;
  e.abilityTest = text::trim(in.noeduccode);
  e.secondEducation = in.secondEducation;
  return e;
}

// Changes the record in memory; the caller still has to write or append it to the table.
void EntrySave::compose(table::Record& r, const EntrySaveInput& in, char sep) {
  in.writeTo(r, sep);
}

}  // namespace lanshan::applicants
