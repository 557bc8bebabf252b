#pragma once
// SUBCOMPC: the list of the subordinate units, from which one is chosen to
// be modified (SUBCOMP in "MODIFY") or deleted. Modeless. After each
// "确认" the list is read again, nothing is chosen and "确认" is disabled.
#include <QString>
#include <optional>
#include <vector>

#include "admin/subordinate_unit_store.h"
#include "ui/system_form.h"

class QListWidget;
class QPushButton;

namespace lanshan::admin {

class Subcompc : public ui::SystemForm {
  Q_OBJECT
 public:
  Subcompc(ui::Context& ctx, const QString& mode, QWidget* parent = nullptr);

  // The list row of a unit: the own part, four spaces and the name.
  static std::string rowOf(const SubordinateUnitStore& store, const data::SubordinateUnit& unit);

  QListWidget* list() const { return list_; }
  QPushButton* confirmButton() const { return ok_; }
  const std::vector<data::SubordinateUnit>& units() const { return units_; }

 private:
  void build();
  bool rebuild();
  void confirm();
  void removeChosen(const data::SubordinateUnit& unit);

  bool deleting_;
  SubordinateUnitStore store_;
  std::vector<data::SubordinateUnit> units_;
  std::optional<std::size_t> chosen_;
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::admin
