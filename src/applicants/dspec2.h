#pragma once
// DSPEC2: the school stage taught. "确定" replaces dspec_1 with the number
// of the chosen stage, "1" to "4".
#include "applicants/modal_picker.h"
#include "ui/context.h"

class QButtonGroup;

namespace lanshan::applicants {

class Dspec2 : public ModalPicker {
  Q_OBJECT
 public:
  explicit Dspec2(ui::Context& ctx, QWidget* parent = nullptr);

 private:
  void confirm();

  ui::Context& ctx_;
  QButtonGroup* options_;
};

}  // namespace lanshan::applicants
