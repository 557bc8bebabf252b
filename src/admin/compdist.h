#pragma once
// COMPDIST: shows how many units the installation administers and, on
// "确定", distributes the list with the committees and their counters to
// the chosen place. The form stays open.
#include "admin/unit_distribution.h"
#include "ui/system_form.h"

class QLabel;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::admin {

class Compdist : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Compdist(ui::Context& ctx, QWidget* parent = nullptr);

  ui::PlaceChoice* place() const { return place_; }
  QLabel* countLabel() const { return count_; }

 private:
  void build();
  void distribute();

  UnitDistribution distribution_;
  ui::PlaceChoice* place_ = nullptr;
  QLabel* count_ = nullptr;
};

}  // namespace lanshan::admin
