#include "applicants/modal_picker.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lanshan::applicants {

ModalPicker::ModalPicker(const char* formName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(formName);
  setModal(true);
}

QPushButton* ModalPicker::addOptions(QButtonGroup* group, const QStringList& captions) {
  auto* layout = new QVBoxLayout(this);
  for (int i = 1; i <= captions.size(); ++i) {
    auto* option = new QRadioButton(captions[i - 1], this);
    option->setObjectName(QString("option%1").arg(i));
    group->addButton(option, i);
    layout->addWidget(option);
  }
  group->button(1)->setChecked(true);
  auto* ok = new QPushButton("确定", this);
  ok->setObjectName("confirm");
  ok->setDefault(true);
  layout->addWidget(ok);
  return ok;
}

void ModalPicker::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void ModalPicker::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace lanshan::applicants
