#pragma once
// Helpers shared by the files of ApplicantForm; included by them alone.
#include <QString>
#include <string>

#include "applicants/applicant_form_rules.h"
#include "data/applicant_cascade.h"

namespace lanshan::applicants::applicant_form_internal {

using Rules = ApplicantFormRules;
using Cascade = data::ApplicantCascade;

inline constexpr const char* kSystemInfo = "系统信息";
inline constexpr const char* kPrefilledYear = "19";

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline QString q(const char* s) { return QString::fromUtf8(s); }

}  // namespace lanshan::applicants::applicant_form_internal
