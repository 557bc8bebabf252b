#pragma once
// TOFLPY3 "区、局初评会评审情况备案": the junior applicants that carry a
// document number, chosen from a multi-select list, filed with the city at
// the chosen place together with the evaluation dates and the initial
// committees. One confirmation per opening; afterwards only "退出" works.
#include <optional>
#include <vector>

#include "exchange/initial_evaluation_filing.h"
#include "exchange/place_list_form.h"

namespace lanshan::exchange {

class Toflpy3 : public PlaceListForm {
  Q_OBJECT
 public:
  explicit Toflpy3(ui::Context& ctx, QWidget* parent = nullptr);

  const std::optional<FilingOutcome>& outcome() const { return outcome_; }

 private:
  std::optional<std::string> write(data::ExchangePlace place,
                                   const std::vector<std::size_t>& chosen,
                                   const Ask& overwrite) override;

  std::vector<FilingCandidate> candidates_;
  std::optional<FilingOutcome> outcome_;
};

}  // namespace lanshan::exchange
