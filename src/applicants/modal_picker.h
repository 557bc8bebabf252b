#pragma once
// The frame shared by the qualifier pickers and the text viewer: a modal
// dialog centred on the screen, without close box or window menu. Escape
// does not leave it; only its own buttons do.
#include <QDialog>

namespace lanshan::applicants {

class ModalPicker : public QDialog {
  Q_OBJECT
 public:
  ModalPicker(const char* formName, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lanshan::applicants
