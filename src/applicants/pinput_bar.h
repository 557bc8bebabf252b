#pragma once
// The bar "市内评审人员数据" → "数据录入": opens the applicant entry PINPUT,
// without a parameter and without a pre-check, and waits until it is left.
#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

void pinputBar(ui::Context& ctx, QWidget* parent = nullptr);

}  // namespace lanshan::applicants
