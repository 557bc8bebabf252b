#pragma once
// VIEWDATA: lists the person file that the department's upload writes at
// this unit (PERnnn.DBF or Pdddddd.DBF) at the chosen place, in file order,
// with the counts by level. It writes nothing; each "确 定" reads the file
// anew.
#include "ui/system_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::exchange {

class Viewdata : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Viewdata(ui::Context& ctx, QWidget* parent = nullptr);

  ui::PlaceChoice* place() const { return place_; }
  QListWidget* list() const { return list_; }

 private:
  void build();
  void browse();

  ui::PlaceChoice* place_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* senior_ = nullptr;
  QLabel* intermediate_ = nullptr;
  QLabel* junior_ = nullptr;
};

}  // namespace lanshan::exchange
