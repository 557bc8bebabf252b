#pragma once
// TOFLPY3 "区、局初评会评审情况备案": the junior applicants that carry a
// document number, chosen from a multi-select list, filed with the city at
// the chosen place together with the evaluation dates and the initial
// committees. One confirmation per opening; afterwards only "退出" works.
#include <optional>
#include <vector>

#include "exchange/initial_evaluation_filing.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class MultiSelectList;
class PlaceChoice;
}  // namespace lanshan::ui

namespace lanshan::exchange {

class Toflpy3 : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Toflpy3(ui::Context& ctx, QWidget* parent = nullptr);

  ui::MultiSelectList* selection() const { return list_; }
  ui::PlaceChoice* place() const { return place_; }
  QPushButton* confirmButton() const { return ok_; }
  const std::optional<FilingOutcome>& outcome() const { return outcome_; }

 private:
  void confirm();

  std::vector<FilingCandidate> candidates_;
  std::optional<FilingOutcome> outcome_;
  ui::MultiSelectList* list_;
  ui::PlaceChoice* place_;
  QPushButton* ok_;
};

}  // namespace lanshan::exchange
