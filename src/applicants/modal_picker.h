#pragma once
// The frame shared by the qualifier pickers and the text viewer: a modal
// dialog centred on the screen, without close box or window menu. Escape
// does not leave it; only its own buttons do.
#include <QDialog>
#include <QStringList>

class QButtonGroup;
class QPushButton;

namespace lanshan::applicants {

class ModalPicker : public QDialog {
  Q_OBJECT
 public:
  ModalPicker(const char* formName, QWidget* parent);

 protected:
  // Lays out the options of a qualifier picker in one column: radio buttons
  // "option1" to "optionN" in `group` (ids 1 to N, the first chosen) above
  // the default button "确定", which is returned.
  QPushButton* addOptions(QButtonGroup* group, const QStringList& captions);

  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lanshan::applicants
