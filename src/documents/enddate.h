#pragma once
// ENDDATE: the day a committee evaluated, asked the first time its passed
// applicants receive documents. It closes only with a real day from 2003
// to the current year.
#include "documents/date_dialog.h"

namespace lanshan::documents {

class Enddate : public DateDialog {
  Q_OBJECT
 public:
  Enddate(ui::Context& ctx, const text::Date& today, QWidget* parent = nullptr);

 private:
  void confirm() override;
};

}  // namespace lanshan::documents
