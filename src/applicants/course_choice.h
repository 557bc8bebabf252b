#pragma once
// The course of specialty 432 chosen in DSPEC432LIST, as the applicant and
// the recognition forms ask for it. The answer is the course confirmed in
// this opening of the picker, or none ("退出"): a course chosen earlier, for
// another person, is never given again. An empty course list is not opened
// (it could not be left): the operator is told instead.
#include <optional>
#include <vector>

#include "applicants/applicant_form_pickers.h"
#include "applicants/dspec432list.h"
#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

struct CourseChoice {
  static constexpr const char* kNoCourses =
      "中职专业表中没有任何专业，不能选择任教的专业！请先补充2021中职专业表的内容。";

  static std::optional<Dspec432List::Choice> choose(
      ApplicantFormPickers& pickers, ui::Context& ctx,
      const std::vector<Dspec432List::Course>& courses, QWidget* parent);
};

}  // namespace lanshan::applicants
