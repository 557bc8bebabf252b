#pragma once
// TJSHOW: shows a long text read-only under the title given (the policy
// lookup of the entry and modification forms uses "政策查询").
#include <QString>

#include "applicants/modal_picker.h"
#include "ui/context.h"

class QPushButton;

namespace lanshan::applicants {

class Tjshow : public ModalPicker {
  Q_OBJECT
 public:
  Tjshow(ui::Context& ctx, const QString& content, const QString& title,
         QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  ui::Context& ctx_;
  QPushButton* quit_;
};

}  // namespace lanshan::applicants
