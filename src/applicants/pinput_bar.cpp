/*
 * Runs the entry form as a local object that is gone on return.
 */
#include "applicants/pinput_bar.h"

#include "applicants/pinput.h"

namespace lanshan::applicants {

void pinputBar(ui::Context& ctx, QWidget* parent) {
  Pinput form(ctx, nullptr, parent);
  form.run();
}

}  // namespace lanshan::applicants
