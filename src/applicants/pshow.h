#pragma once
// PSHOW: one applicant of PERBASE.DBF on one screen, read only, with the
// fields and captions of the entry form, every code shown by its name. It
// writes nothing; "退    出" is its only working control.
#include <cstdint>

#include "applicants/applicant_texts.h"
#include "ui/system_form.h"

namespace lanshan::applicants {

class Pshow : public ui::SystemForm {
  Q_OBJECT
 public:
  Pshow(ui::Context& ctx, std::uint32_t recno, QWidget* parent = nullptr);

  const ApplicantShown& shown() const { return shown_; }

 private:
  void build();
  ApplicantShown shown_;
};

}  // namespace lanshan::applicants
