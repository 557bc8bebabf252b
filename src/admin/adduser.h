#pragma once
// ADDUSER: the administrator adds users with code, name, password and rights.
#include <QDialog>
#include <array>

#include "admin/user_admin.h"
#include "ui/context.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::admin {

class Adduser : public QDialog {
  Q_OBJECT
 public:
  explicit Adduser(ui::Context& ctx, QWidget* parent = nullptr);

  QLineEdit* codeField() const { return code_; }
  QPushButton* okButton() const { return ok_; }
  QLabel* note() const { return note_; }

 public slots:
  void reject() override {}  // no close box: only "退出" closes it

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void edited();
  void save();
  bool refuseAdministratorCode();

  ui::Context& ctx_;
  UserAdmin admin_;
  QLineEdit* code_;
  QLineEdit* name_;
  QLineEdit* word1_;
  QLineEdit* word2_;
  std::array<QCheckBox*, 6> rights_{};
  QPushButton* ok_;
  QPushButton* exit_;
  QLabel* note_;
  bool refusing_ = false;
};

}  // namespace lanshan::admin
