#pragma once
// STRECEIVE ("专业技术人员岗位结构数据接收"): "数据检查" tests the report
// files at the place chosen (the EMAIL folder first and by default);
// when they pass, "接  收" takes them in. A failed check leaves only
// "退  出".
#include <memory>

#include "ui/system_form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::poststructure {

class StructureReceipt;

class Streceive : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Streceive(ui::Context& ctx, QWidget* parent = nullptr);
  ~Streceive() override;
  QString panelText() const;
  QPushButton* actionButton() const { return action_; }
  QPushButton* cancelButton() const { return cancel_; }
  ui::PlaceChoice* placeChoice() const { return place_; }
  QLineEdit* reporterName() const { return reporter_; }

 private:
  void act();
  void check();
  void receive();

  ui::PlaceChoice* place_;
  QPlainTextEdit* panel_;
  QLabel* reporterLabel_;
  QLineEdit* reporter_;
  QPushButton* action_;
  QPushButton* cancel_;
  std::unique_ptr<StructureReceipt> receipt_;
  bool checked_ = false;
};

}  // namespace lanshan::poststructure
