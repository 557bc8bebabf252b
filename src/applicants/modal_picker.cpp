#include "applicants/modal_picker.h"

#include <QKeyEvent>
#include <QScreen>

namespace lanshan::applicants {

ModalPicker::ModalPicker(const char* formName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(formName);
  setModal(true);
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
