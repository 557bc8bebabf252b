/*
 * Judges one received record and returns a line for each check that fails, in the order the checks
 * run. Missing choices are mostly found through the names on the display, so a code unknown to its
 * table fails like an empty one, while the rules on particular choices compare the stored codes.
 * The ID number is read once at the start, and its birth date and sex serve the later comparisons.
 * Nothing is kept between calls.
 */
#include "exchange/receipt_checks.h"

#include <initializer_list>

#include "applicants/eligibility_input.h"
#include "applicants/entry_checks.h"
#include "data/applicant_fields.h"
#include "exchange/received_id.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

using applicants::EntryChecks;
using applicants::wholeNumber;

constexpr const char* kSpecialtyLine = "申报人员的从事专业没选择，系统拒绝接收！";
constexpr const char* kTitleLine = "申报人员的申报职务没选择，系统拒绝接收！";
constexpr const char* kPostLine = "申报人员的现受聘职务没输入，系统拒绝接收！";

bool first(std::string_view code, char c) {
  const std::string t = text::trim(code);
  return !t.empty() && t.front() == c;
}

// Collects the failed lines in call order, without removing duplicates. take() moves them out, so
// it is called once, at the end.
class Lines {
 public:
  void add(bool failed, const char* line) {
    if (failed) lines_.emplace_back(line);
  }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};

// Runs for the first education and, when the record has one, for the second. Code "11" needs
// neither college nor subject and "09" needs no subject, but both still need a valid graduation
// time and a name.
void education(const data::ApplicantEducation& e, const applicants::ShownEducation& shown,
               Lines& out) {
  out.add(!EntryChecks::graduationTimeOk(e.year, e.month),
          "申报人员的申报类型所要求学历的毕业时间不正确，请输入！");
  out.add(text::isBlank(e.college) && !text::sameIdentity(e.code, "11"),
          "申报人员的申报类型所要求学历的毕业学校没输入，系统拒绝接收！");
  out.add(text::isBlank(e.subject) && !text::sameIdentity(e.code, "09") &&
              !text::sameIdentity(e.code, "11"),
          "申报人员的申报类型所要求学历的专业没输入，系统拒绝接收！");
  out.add(text::isBlank(shown.education),
          "申报人员的申报类型所要求学历的学历名称没选择，系统拒绝接收！");
}

// The committee's group: its first character, an initial committee ("4")
// counting as junior ("3").
char committeeGroup(std::string_view code) {
  const std::string t = text::trim(code);
  if (t.empty()) return '\0';
  return t.front() == '4' ? '3' : t.front();
}

// The second character of the level must be the committee's group: level "03" fits committee
// "312", and also "412", whose group is read as '3'. Second-character '2' additionally fits
// committees beginning with '5', so "02" fits "512".
bool levelFitsCommittee(std::string_view level, std::string_view committee) {
  const std::string l = text::trim(level);
  const char second = l.size() >= 2 ? l[1] : '\0';
  if (second == committeeGroup(committee)) return true;
  return second == '2' && first(committee, '5');
}

}  // namespace

std::vector<std::string> ReceiptChecks::lines(const data::ApplicantDraft& d,
                                              const applicants::ApplicantShown& s,
                                              const ReceiptCheckSetting& setting) {
  Lines out;
  const ReceivedId id = ReceivedId::read(d.id);
  // A record without a sex counts as not male, so the comparison below fails for it only when the
  // ID number says male.
  const bool male = d.sex.value_or(false);

  out.add(data::ApplicantFields::missing("NAME", d.name), "申报人员姓名没有输入，系统拒绝接收！");
  out.add(!id.longEnough, "申报人员身份证号码不正确，系统拒绝接收！");
  // A number that is too short gives only its own line; its date and sex are not compared, as they
  // could not be relied on.
  if (id.longEnough) {
    out.add(!id.dateValid, "身份证号码的出生日期部分有误，系统拒绝接收！");
    out.add(id.male() != male, "申报人员性别资料与身份证号不相符，系统拒绝接收！");
    // Each part of the birth date gives at most one line, either absent or different. The
    // comparison is of text, not of numbers: a shown "5" does not equal "05".
    auto box = [&](const std::string& shown, const std::string& fromId, const char* none,
                   const char* differs) {
      if (text::isBlank(shown))
        out.add(true, none);
      else
        out.add(text::trim(shown) != fromId, differs);
    };
    box(s.birthYear, id.year, "申报人员无出生年份的资料，系统拒绝接收！",
        "申报人员的出生年份与身份证号不相符，系统拒绝接收！");
    box(s.birthMonth, id.month, "申报人员无出生月份的资料，系统拒绝接收！",
        "申报人员的出生月份与身份证号不相符，系统拒绝接收！");
    box(s.birthDay, id.day, "申报人员无出生日的资料，系统拒绝接收！",
        "申报人员的出生日与身份证号不相符，系统拒绝接收！");
  }
  out.add(data::ApplicantFields::missing("COMPANY", d.company),
          "申报人员所属的法人单位名称没有输入，系统拒绝接收！");
  out.add(text::isBlank(s.owner), "申报人员所属的单位性质不正确，系统拒绝接收！");
  // The fit of level and committee is tested only when both have names. A missing one is reported
  // by its own line, not as a mismatch as well.
  if (text::isBlank(s.level))
    out.add(true, "申报人员的申报级别不正确，系统拒绝接收！");
  else if (!text::isBlank(s.committee))
    out.add(!levelFitsCommittee(d.levelcode, d.specgrpcode),
            "申报人员的申报评委会和申报级别不相符，系统拒绝接收！");
  out.add(text::isBlank(s.committee), "申报人员的申报评委会没选择，系统拒绝接收！");
  out.add(text::isBlank(s.title), kTitleLine);
  out.add(text::isBlank(s.specialty), kSpecialtyLine);
  out.add(text::isBlank(s.klass), "申报人员的申报类型没选择，系统拒绝接收！");
  education(d.educ1, s.educ1, out);
  if (d.secondEducation) education(d.educ2, s.educ2, out);

  // The specialty and the title are tested a second time on purpose: a
  // record without them lists each line twice.
  out.add(text::isBlank(s.specialty), kSpecialtyLine);
  // The flag fenliu excuses both posts. Otherwise each is tested by itself, so a record with an
  // earlier post and neither text filled lists this line twice.
  out.add(text::isBlank(d.oproff1) && !d.fenliu, kPostLine);
  out.add(d.earlierPost && text::isBlank(d.oproff2) && !d.fenliu, kPostLine);
  out.add(text::isBlank(s.title), kTitleLine);

  // Class "05" excuses a missing language or computer result only. An age exemption chosen in such
  // a record is still tested.
  const bool noResultsNeeded = text::sameIdentity(d.classcode, "05");
  // The age is a difference of calendar years, whatever the birthday: born in 1970 and judged in
  // 2024 gives 54, so a man with language code "04" is refused, and at 55 he passes. It is used
  // only where the ID number is long enough.
  const int age = setting.currentYear - id.birthYear;
  if (text::isBlank(s.english) && !noResultsNeeded)
    out.add(true, "申报人员的外语水平没选择，系统拒绝接收！");
  else if (id.longEnough)
    out.add(age < (male ? 55 : 50) && text::sameIdentity(d.englishcode, "04"),
            "男性小于五十五岁，女性小于五十岁的，外语水平不能选择年龄免试，系统拒绝接收！");
  if (text::isBlank(s.computer) && !noResultsNeeded)
    out.add(true, "申报人员的计算机水平没选择，系统拒绝接收！");
  else if (id.longEnough)
    out.add(age < 50 && text::sameIdentity(d.computercode, "02"),
            "年龄小于五十岁的申报人员，计算机水平不能选择年龄免试，系统拒绝接收！");
  out.add(text::isBlank(s.abilityTest), "申报人员的测试情况没有选择，系统拒绝接收！");
  // One line covers all three values; 49 passes and 50 fails.
  out.add(wholeNumber(d.total1) >= 50 || wholeNumber(d.total2) >= 50 || wholeNumber(d.dage) >= 50,
          "年限输入格式不正确，系统拒绝接收！");
  // Unlike the age exemptions above, this rule takes the birth year from the display and not from
  // the ID number, so it also runs when that number is too short.
  out.add(text::sameIdentity(d.englishcode, "05") &&
              !EntryChecks::regionalExemptionOk(setting.mycompcode, d.levelcode, male,
                                                wholeNumber(s.birthYear), setting.currentYear),
          "请检查是否符合远城区高、中级外语年龄免试（地域免试）条件！");
  return out.take();
}

}  // namespace lanshan::exchange
