#pragma once
// COMPRECV: receives the units, committees and counters distributed from
// above, from the chosen place. The form stays open; the login state keeps
// the former unit until CMODIFY saves or the operator logs in again.
#include <optional>

#include "admin/unit_list_mover.h"
#include "ui/system_form.h"

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::admin {

class Comprecv : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Comprecv(ui::Context& ctx, QWidget* parent = nullptr);

  ui::PlaceChoice* place() const { return place_; }
  const std::optional<ReceiptOutcome>& outcome() const { return outcome_; }

 private:
  void receive();

  ui::PlaceChoice* place_ = nullptr;
  std::optional<ReceiptOutcome> outcome_;
};

}  // namespace lanshan::admin
