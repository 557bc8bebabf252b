#pragma once
// PMODIFY: the correction of one applicant of PERBASE.DBF who has no
// applicant number yet; the entry form over the stored record, rewriting it
// in place.
#include <cstdint>
#include <memory>

#include "applicants/applicant_form.h"

namespace lanshan::applicants {

class Pmodify : public ApplicantForm {
  Q_OBJECT
 public:
  Pmodify(ui::Context& ctx, std::uint32_t recno,
          std::shared_ptr<ApplicantFormPickers> pickers = nullptr, QWidget* parent = nullptr);

  std::uint32_t recno() const { return recno_; }

 protected:
  bool store(const data::ApplicantDraft& draft) override;
  void stored() override;

 private:
  void open() override;

  std::uint32_t recno_;
  std::string idtmp_;
};

}  // namespace lanshan::applicants
