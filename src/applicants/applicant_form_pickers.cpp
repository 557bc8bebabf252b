/*
 * Each picker dialog is built on the stack and handed to the form runner of the context, so it is
 * destroyed when the method returns and its widgets cannot be read afterwards. The course picker
 * alone reports back through its arguments and return value.
 */
#include "applicants/applicant_form_pickers.h"

#include "applicants/dspec2.h"
#include "applicants/dspec3position.h"
#include "applicants/tjshow.h"

namespace lanshan::applicants {

void ApplicantFormPickers::qualifier(ui::Context& ctx, const Dspec1::Choices& choices,
                                     QWidget* parent) {
  Dspec1 dialog(ctx, choices, parent);
  ctx.forms().run(dialog);
}

void ApplicantFormPickers::stage(ui::Context& ctx, QWidget* parent) {
  Dspec2 dialog(ctx, parent);
  ctx.forms().run(dialog);
}

void ApplicantFormPickers::position(ui::Context& ctx, QWidget* parent) {
  Dspec3Position dialog(ctx, parent);
  ctx.forms().run(dialog);
}

// The caller's two strings are passed on by reference and hold a choice only when the result is
// true.
bool ApplicantFormPickers::course(ui::Context& ctx,
                                  const std::vector<Dspec432List::Course>& courses,
                                  std::string& token, std::string& token1, QWidget* parent) {
  return Dspec432List::choose(ctx, courses, token, token1, parent);
}

void ApplicantFormPickers::policy(ui::Context& ctx, const QString& text, QWidget* parent) {
  Tjshow viewer(ctx, text, QStringLiteral("政策查询"), parent);
  ctx.forms().run(viewer);
}

}  // namespace lanshan::applicants
