#include "applicants/dspec2.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

namespace lanshan::applicants {

Dspec2::Dspec2(ui::Context& ctx, QWidget* parent)
    : ModalPicker("DSPEC2", parent), ctx_(ctx), options_(new QButtonGroup(this)) {
  setWindowTitle("任教学段选择");
  auto* layout = new QVBoxLayout(this);
  const char* stages[] = {"高中", "初中", "小学", "幼儿园"};
  for (int i = 1; i <= 4; ++i) {
    auto* option = new QRadioButton(stages[i - 1], this);
    option->setObjectName(QString("option%1").arg(i));
    options_->addButton(option, i);
    layout->addWidget(option);
  }
  options_->button(1)->setChecked(true);
  auto* ok = new QPushButton("确定", this);
  ok->setObjectName("confirm");
  ok->setDefault(true);
  layout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, &Dspec2::confirm);
}

void Dspec2::confirm() {
  ctx_.state.dspec_1 = std::to_string(options_->checkedId());
  accept();
}

}  // namespace lanshan::applicants
