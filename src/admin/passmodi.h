#pragma once
// PASSMODI: every operator changes their own password, in two stages: the
// old password first, then the new one twice. The administrator's is the
// first record of PASS1.DBF, a user's their record of PASS2.DBF.
#include <QWidget>

#include "admin/user_admin.h"
#include "ui/context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::admin {

class Passmodi : public QWidget {
  Q_OBJECT
 public:
  explicit Passmodi(ui::Context& ctx, QWidget* parent = nullptr);

  enum class Stage { Old, New, Ended };
  Stage stage() const { return stage_; }
  QLineEdit* oldField() const { return old_; }
  QLineEdit* newField() const { return new1_; }
  QLineEdit* againField() const { return new2_; }
  QPushButton* okButton() const { return ok_; }
  QLabel* note() const { return note_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void confirm();
  void checkOld();
  void change();
  void endStage();

  ui::Context& ctx_;
  UserAdmin admin_;
  Stage stage_ = Stage::Old;
  bool closing_ = false;
  QLineEdit* old_;
  QLineEdit* new1_;
  QLineEdit* new2_;
  QPushButton* ok_;
  QLabel* note_;
};

}  // namespace lanshan::admin
