/*
 * Tests a draft before it is saved and tells which message to show and which editor gets the
 * focus. fieldCheck() builds a table of conditions in reporting order and walks it until one
 * fails. report() then weighs that result against the duplicate test, whose outcome the caller
 * supplies. The draft is not changed.
 */
#include "recognition/recognition_checks.h"

#include <functional>
#include <vector>

#include "data/code_lists.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

long number(const std::string& s) { return data::CodeLists::wholeNumber(s); }
bool blank(const std::string& s) { return text::trim(s).empty(); }

// `fails` returns true when the draft breaks the rule, not when it keeps it.
struct Check {
  std::function<bool()> fails;
  const char* message;
  const char* focus;
};

}  // namespace

bool RecognitionChecks::classAboveOne(const std::string& classcode) {
  // A blank class sorts below "1", so a draft without a class is not asked for a date; the class
  // check stops it instead.
  return text::trim(classcode) > "1";
}

std::optional<SaveFailure> RecognitionChecks::fieldCheck(const data::RecognitionDraft& d,
                                                         int year) {
  // Trimming comes first, so the space check below concerns blanks inside the name. A Chinese
  // character takes two bytes in GBK, hence the minimum width of 4 for two of them.
  const std::string name = text::trim(d.name);
  const std::string id = text::trim(d.id);
  const long by = number(d.birthYear), bm = number(d.birthMonth), bd = number(d.birthDay);
  const bool dated = classAboveOne(d.classcode);
  const bool second = d.secondEducation;
  // A blank box reads as 0, so an empty month fails here as well.
  auto outOfMonth = [](long m) { return m == 0 || m > 12; };
  auto outOfDay = [](long day) { return day == 0 || day > 31; };
  // The order of the entries decides which failure is reported. The lambdas refer to the locals
  // above, so the table must not outlive this call.
  const std::vector<Check> checks = {
      {[&] { return text::gbkWidth(name) < 4; }, "认定人员姓名不足两个汉字，请更正！", "NAME"},
      {[&] {
         // The second search is for the full-width space, a different character from the ASCII
         // blank.
         return name.find(' ') != std::string::npos || name.find("　") != std::string::npos;
       },
       "认定人员姓名中不能含有空格，请更正！", "NAME"},
      {[&] { return id.size() != 15 && id.size() != 18; }, "身份证号码必须是15位或18位，请更正！",
       "ID"},
      {[&] {
         const std::string sex = text::trim(d.sex);
         // Ages are differences of years, without month and day. In 2024 a man born in 1964 passes
         // and one born in 1963 fails; for women the earliest year is 1969, and for both the
         // latest is 2008.
         return sex.empty() || (sex == "男" && by < year - 60) || (sex == "女" && by < year - 55) ||
                by > year - 16 || outOfMonth(bm) || outOfDay(bd);
       },
       "身份证号码有错误，请仔细核对！认定人员年龄不得小于16岁，男性不得超过60岁，女性不得超过55岁。",
       "ID"},
      {[&] { return blank(d.company); }, "必须输入认定人员所在的工作单位名称，请输入！", "COMPANY"},
      {[&] { return blank(d.ownercode); }, "必须输入认定人员所在工作单位的性质，请在选项中选择！",
       "OWNER"},
      {[&] { return blank(d.classcode); }, "必须输入认定类型，请在选项中选择！", "CLASS"},
      {[&] { return blank(d.levelcode); }, "必须输入认定级别，请在选项中选择！", "LEVEL"},
      {[&] { return blank(d.nspecgrpcode); },
       "必须选择认定人员待认定职务（或职称）认定系列(专业)，请在选项中选择！", "SPECGRP"},
      {[&] { return blank(d.proffcode); },
       "必须输入待认定的职务或职称（即已取得的资格），请在选项中选择！", "NPROFF"},
      {[&] {
         // For someone born in 1980 the years from 1996 to the current one pass; a class that is
         // not dated skips the test.
         const long y = number(d.dateYear);
         return dated && (y < by + 16 || y > year);
       },
       "必须正确输入待认定人员取得资格的年份，取得资格时必须满16岁。请仔细核对！", "EDATE_YEAR"},
      {[&] { return dated && outOfMonth(number(d.dateMonth)); },
       "必须正确输入待认定人员取得资格的时间（月份），请仔细核对！", "EDATE_MONTH"},
      {[&] { return dated && outOfDay(number(d.dateDay)); },
       "必须正确输入待认定人员取得资格的时间（日期），请仔细核对！", "EDATE_DAY"},
      {[&] { return dated && blank(d.ospecgrp); },
       "必须输入待认定人员取得资格所在的评审委员会名称！", "OSPECGRP"},
      {[&] { return blank(d.dspeccode); }, "必须输入待认定人员所从事的专业，请在选项中选择！",
       "DSPEC"},
      {[&] {
         // Working years are counted from the age of 10 at the earliest: born in 1980, in 2024, at
         // most 34 are accepted.
         const long years = number(d.dage);
         return years == 0 || years > year - by - 10;
       },
       "必须正确输入待认定人员从事专业的年限，请修改！", "DAGE"},
      {[&] {
         const long y = number(d.educ1.year);
         return y < by + 10 || y > year;
       },
       "认定人员第一学历的毕业时间中的年份有误，请修改！", "GRADDATE1_YEAR"},
      {[&] { return outOfMonth(number(d.educ1.month)); },
       "认定人员第一学历的毕业时间中的月份有误，请修改！", "GRADDATE1_MONTH"},
      {[&] { return blank(d.educ1.college); }, "认定人员第一学历的毕业学校没有填写，请输入！",
       "COLLEGE1"},
      {[&] { return blank(d.educ1.subject); }, "认定人员第一学历的在校所学专业没有填写，请输入！",
       "SSPEC1"},
      {[&] { return blank(d.educ1.code); }, "认定人员第一学历的学历层次没有选择，请在列表中选择！",
       "EDUC1"},
      {[&] {
         // The lower bound is five years later than for the first education, and it applies when
         // the second-education box is ticked.
         const long y = number(d.educ2.year);
         return second && (y < by + 15 || y > year);
       },
       "认定人员第二学历的毕业时间中的年份有误，请修改！", "GRADDATE2_YEAR"},
      {[&] { return second && outOfMonth(number(d.educ2.month)); },
       "认定人员第二学历的毕业时间中的月份有误，请修改！", "GRADDATE2_MONTH"},
      {[&] { return second && blank(d.educ2.college); },
       "认定人员第二学历的毕业学校没有填写，请输入！", "COLLEGE2"},
      {[&] { return second && blank(d.educ2.subject); },
       "认定人员第二学历的在校所学专业没有填写，请输入！", "SSPEC2"},
      {[&] { return second && blank(d.educ2.code); },
       "认定人员第二学历的学历层次没有选择，请在列表中选择！", "EDUC2"},
  };
  // Conditions after the first failure are not evaluated.
  for (const Check& c : checks)
    if (c.fails()) return SaveFailure{c.message, c.focus};
  return std::nullopt;
}

std::optional<SaveFailure> RecognitionChecks::report(std::optional<SaveFailure> fieldFailure,
                                                     bool duplicate) {
  // The field failure is dropped here, so the operator meets it at the next save, once the
  // duplicate is resolved.
  if (duplicate) return SaveFailure{kDuplicate, "NAME"};
  return fieldFailure;
}

}  // namespace lanshan::recognition
