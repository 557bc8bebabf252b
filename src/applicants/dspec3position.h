#pragma once
// DSPEC3-POSITION: the school leadership position. It opens on the first
// option whatever position_1 holds; "确定" sets position_1 to 1 to 5.
#include <QString>

#include "applicants/modal_picker.h"
#include "ui/context.h"

class QButtonGroup;

namespace lanshan::applicants {

class Dspec3Position : public ModalPicker {
  Q_OBJECT
 public:
  static constexpr int kPositions = 5;
  // The option text of position 1 to 5.
  static QString positionText(int position);

  explicit Dspec3Position(ui::Context& ctx, QWidget* parent = nullptr);

 private:
  void confirm();

  ui::Context& ctx_;
  QButtonGroup* options_;
};

}  // namespace lanshan::applicants
