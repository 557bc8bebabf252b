#pragma once
// PINPUT: the entry of applicants for evaluation within the city, one
// after the other, into PERBASE.DBF.
#include <memory>

#include "applicants/applicant_form.h"

namespace lanshan::applicants {

class Pinput : public ApplicantForm {
  Q_OBJECT
 public:
  explicit Pinput(ui::Context& ctx, std::shared_ptr<ApplicantFormPickers> pickers = nullptr,
                  QWidget* parent = nullptr);

 protected:
  bool store(const data::ApplicantDraft& draft) override;
  void stored() override { resetForNext(true); }
};

}  // namespace lanshan::applicants
