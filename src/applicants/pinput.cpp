#include "applicants/pinput.h"

namespace lanshan::applicants {

Pinput::Pinput(ui::Context& ctx, std::shared_ptr<ApplicantFormPickers> pickers, QWidget* parent)
    : ApplicantForm(ctx, Mode::Entry, std::move(pickers), parent) {
  setObjectName("PINPUT");
  setWindowTitle(QStringLiteral("市内评审（含区局自评）申报人员数据录入"));
}

}  // namespace lanshan::applicants
