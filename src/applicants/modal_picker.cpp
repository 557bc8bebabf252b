/*
 * Gives the picker forms their common column of radio buttons above a default button. A derived
 * form passes its own button group to addOptions(), which remembers the first option so that
 * showEvent() can put the focus there.
 */
#include "applicants/modal_picker.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/arrow_choice.h"

namespace lanshan::applicants {

ModalPicker::ModalPicker(ui::Context& ctx, const char* formName, QWidget* parent)
    : SystemForm(ctx, {formName, QString(), {}}, parent) {}

QPushButton* ModalPicker::addOptions(QButtonGroup* group, const QStringList& captions) {
  auto* layout = new QVBoxLayout(this);
  auto* arrows = new ui::ArrowChoice(this);
  // Ids start at 1 but captions at 0: captions[0] becomes "option1" with id 1.
  for (int i = 1; i <= captions.size(); ++i) {
    auto* option = new QRadioButton(captions[i - 1], this);
    option->setObjectName(QString("option%1").arg(i));
    group->addButton(option, i);
    layout->addWidget(option);
    arrows->add(option);
  }
  // Needs at least one caption, since button(1) is null in an empty group.
  group->button(1)->setChecked(true);
  firstOption_ = group->button(1);
  auto* ok = new QPushButton("确定", this);
  ok->setObjectName("confirm");
  ok->setDefault(true);
  layout->addWidget(ok);
  return ok;
}

void ModalPicker::showEvent(QShowEvent* event) {
  SystemForm::showEvent(event);
  // The operator chooses from the first option on, not from the button.
  if (firstOption_) firstOption_->setFocus(Qt::OtherFocusReason);
}

}  // namespace lanshan::applicants
