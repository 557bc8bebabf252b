#pragma once
// FDATE "文件签发时间": the signing date of the documents of a run. It
// closes with whatever the boxes give; a day that does not exist comes
// back blank, and the road decides what follows.
#include "documents/date_dialog.h"

namespace lanshan::documents {

class Fdate : public DateDialog {
  Q_OBJECT
 public:
  Fdate(ui::Context& ctx, const text::Date& today, QWidget* parent = nullptr);

 private:
  void confirm() override;
};

}  // namespace lanshan::documents
