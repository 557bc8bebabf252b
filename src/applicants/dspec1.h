#pragma once
// DSPEC1: the two-answer qualifier question. Its caption and options follow
// the title, committee and specialty that the calling form has chosen; "确定"
// writes the answer digit into dspec_1.
#include <QString>
#include <string>

#include "applicants/modal_picker.h"
#include "ui/context.h"

class QButtonGroup;

namespace lanshan::applicants {

class Dspec1 : public ModalPicker {
  Q_OBJECT
 public:
  // The calling form's current choices (nproffcode, specgrpcode, dspeccode).
  struct Choices {
    std::string nproffcode;
    std::string specgrpcode;
    std::string dspeccode;
  };
  struct Wording {
    QString caption;
    QString option1;
    QString option2;
  };

  // The tests are made in a fixed order and the last that holds decides.
  static Wording wordingFor(const Choices& choices);
  // dspec_1 after "确定" with option 1 or 2 and the dspec_1 held before.
  static std::string answer(int option, const Choices& choices, const std::string& before);

  Dspec1(ui::Context& ctx, Choices choices, QWidget* parent = nullptr);

 private:
  void confirm();

  ui::Context& ctx_;
  Choices choices_;
  QButtonGroup* options_;
};

}  // namespace lanshan::applicants
