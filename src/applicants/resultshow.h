#pragma once
// RESULTSHOW: what became of one applicant, read only: the number and
// identity, the department in charge, the receipt, and the exceptional
// review, the ability test and the committee vote with who maintained and
// audited each. It writes nothing; "退出" is its only working control.
#include <cstdint>

#include "applicants/result_texts.h"
#include "ui/system_form.h"

namespace lanshan::applicants {

class Resultshow : public ui::SystemForm {
  Q_OBJECT
 public:
  Resultshow(ui::Context& ctx, std::uint32_t recno, QWidget* parent = nullptr);

  const ResultShown& shown() const { return shown_; }

 private:
  void build();
  ResultShown shown_;
};

}  // namespace lanshan::applicants
