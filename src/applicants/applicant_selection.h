#pragma once
// The roads of the applicant selection, as the bars of the menu take them.
#include <string>

#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

// F_COMBO with the mode word; on "确认" the dialog goes and the person list
// PCHOICE (or, for a mode beginning with "PRINT", the print choice PRNOUT)
// opens with its condition. Returns when that form has been left.
void selectApplicants(ui::Context& ctx, const std::string& mode, QWidget* parent = nullptr);

// F_ID; the applicant found is shown in PSHOW, or the operator is told that
// nobody was found.
void findApplicantById(ui::Context& ctx, QWidget* parent = nullptr);

}  // namespace lanshan::applicants
