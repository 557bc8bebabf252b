/*
 * Asks for a course through the form's pickers and gives back either a complete choice or nothing.
 */
#include "applicants/course_choice.h"

#include <string>

#include "ui/table_error.h"

namespace lanshan::applicants {

std::optional<Dspec432List::Choice> CourseChoice::choose(
    ApplicantFormPickers& pickers, ui::Context& ctx,
    const std::vector<Dspec432List::Course>& courses, QWidget* parent) {
  if (courses.empty()) {
    ctx.interaction.stop(parent, QString::fromUtf8(kNoCourses), QString::fromUtf8(ui::kSystemInfo));
    return std::nullopt;
  }
  // Created anew for each call, so nothing from an earlier opening can remain; if the picker
  // reports false, it is dropped.
  Dspec432List::Choice choice;
  if (!pickers.course(ctx, courses, choice.token, choice.token1, parent)) return std::nullopt;
  return choice;
}

}  // namespace lanshan::applicants
