#pragma once
// STLIST ("下属单位列表"): the units below the installation with their
// marks; "确  定" opens STINPUT for the row chosen (never for a unit marked
// "R"), and the marks are built again when the entry form closes.
#include <optional>
#include <vector>

#include "poststructure/unit_choice.h"
#include "ui/system_form.h"

class QPushButton;
class QTreeWidget;

namespace lanshan::poststructure {

class Stlist : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Stlist(ui::Context& ctx, QWidget* parent = nullptr);

  // compstr: the row chosen, with its mark as last built.
  const std::optional<UnitChoice>& chosen() const { return chosen_; }
  QTreeWidget* list() const { return list_; }
  // Builds the rows and their marks again.
  void rebuild();
  // What "确  定" opens; by default STINPUT, modal over the list.
  std::function<void(const UnitChoice&)> openEntry;

 private:
  void choose(int row);
  struct Row {
    UnitChoice unit;
  };
  std::vector<Row> rows_;
  std::optional<UnitChoice> chosen_;
  QTreeWidget* list_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace lanshan::poststructure
