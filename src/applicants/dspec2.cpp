/*
 * Offers four school stages and, on confirmation, writes the checked option's id as text over the
 * whole of dspec_1, so nothing held there before survives.
 */
#include "applicants/dspec2.h"

#include <QButtonGroup>
#include <QPushButton>
#include <string>

namespace lanshan::applicants {

Dspec2::Dspec2(ui::Context& ctx, QWidget* parent)
    : ModalPicker(ctx, "DSPEC2", parent), ctx_(ctx), options_(new QButtonGroup(this)) {
  setWindowTitle("任教学段选择");
  QPushButton* ok = addOptions(options_, {"高中", "初中", "小学", "幼儿园"});
  connect(ok, &QPushButton::clicked, this, &Dspec2::confirm);
}

void Dspec2::confirm() {
  ctx_.state.dspec_1 = std::to_string(options_->checkedId());
  accept();
}

}  // namespace lanshan::applicants
