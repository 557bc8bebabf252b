#pragma once
// STREPORT ("专业技术人员岗位结构数据上报"): tests the unit's records when it
// opens and, when they pass, writes the four report files to the EMAIL
// folder (the option chosen at opening) or drive "A:\" with "上  报".
#include "ui/system_form.h"

class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::poststructure {

class Streport : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Streport(ui::Context& ctx, QWidget* parent = nullptr);
  QString panelText() const;
  QPushButton* reportButton() const { return report_; }
  ui::PlaceChoice* placeChoice() const { return place_; }

 private:
  void pretest();
  void write();

  QPlainTextEdit* panel_;
  ui::PlaceChoice* place_;
  QPushButton* report_;
  QPushButton* cancel_;
};

}  // namespace lanshan::poststructure
