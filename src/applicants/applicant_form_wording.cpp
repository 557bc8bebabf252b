/*
 * Supplies the two sets of texts and switches that let one form class act as entry or
 * modification. Each set is a function-local static, built on the first call and returned by
 * reference, so callers may keep the reference. The values are matched to the struct's fields by
 * position alone, and two swapped strings would still compile, so a new field must be added at the
 * same place in both sets.
 */
#include "applicants/applicant_form_wording.h"

#include "applicants/applicant_form_policy.h"
#include "applicants/entry_checks.h"

namespace lanshan::applicants {

// The closing flags give the entry a clear button and prefilled years, but no years guidance on a
// click.
const ApplicantFormWording& entryWording() {
  static const ApplicantFormWording w{
      "PINPUT",
      "市内评审（含区局自评）申报人员数据录入",
      "101",
      "本条存盘并转入下一条",
      "退出",
      "请用半角方式输入申报人员的身份证号码，15位或18位均可！",
      kIdLengthComplaint,
      "申报人员的所属的法人单位名称没有输入，请先输入！",
      "请在列表中选择申报人员所属法人单位的性质！",
      "请输入申报人员目前的受聘职务或曾取得的资格名称（最多可输入9个汉字）！",
      "请输入申报人员目前的受聘职务（最多可输入9个汉字）！",
      "请输入申报人员目前的受聘职务或曾取得的资格名称（最多可输入9个汉字）！",
      "请输入申报人员目前的受聘职务（最多可输入9个汉字）！",
      "请用半角方式输入申报人员在近五年的考核中优秀的次数（1位）），如果无，请输入0！",
      "请用半角方式输入申报人员在近五年的考核中称职的次数（1位）），如果无，请输入0！",
      kPassComplaint,
      "    地域免试--新城区(不含区委区政府所在街道)从事专业工作10年以上申报中级；",
      ApplicantFormPolicy::kEntryHeading,
      true,
      true,
      false,
  };
  return w;
}

// The flags are the reverse of the entry's: no clear button, no prefilled years, and the years
// guidance on a click.
const ApplicantFormWording& modifyWording() {
  static const ApplicantFormWording w{
      "PMODIFY",
      "市内评审（含区局自评）申报人员数据修改",
      "102",
      "修改确认",
      "取消",
      "请用半角方式输入申报人员的身份证号码，15位或18位数字均可！",
      kIdLengthComplaintModify,
      "申报人员的所属的单位名称没有输入，请先输入！",
      "请在列表中选择申报人员所属单位的性质！",
      "请输入已受聘职务或曾取得资格名称（9个汉字内）",
      "请输入目前的受聘职务名称（9个汉字内）",
      "请输入申报人员目前的受聘职务名称或曾取得的资格名称（最多可输入9个汉字）！",
      "请输入申报人员目前的受聘职务名称（最多可输入9个汉字）！",
      "请用半角方式输入申报人员在近五年的考核中优秀的次数（1位）！",
      "请用半角方式输入申报人员在近五年的考核中称职的次数（1位）！",
      "在近五年的考核情况中，基本称职次数不能大于１，否则，无申报资格！",
      "    地域免试--远城区(不含区委区政府所在街道)从事专业工作10年以上申报中级；",
      ApplicantFormPolicy::kModifyHeading,
      false,
      false,
      true,
  };
  return w;
}

}  // namespace lanshan::applicants
