#pragma once
// PASSMODI: every operator changes their own password, in two stages: the
// old password first, then the new one twice. The administrator's is the
// first record of PASS1.DBF, a user's their record of PASS2.DBF.
#include <QWidget>

#include "admin/user_admin.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::admin {

class Passmodi : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Passmodi(ui::Context& ctx, QWidget* parent = nullptr);

  enum class Stage { Old, New, Ended };
  Stage stage() const { return stage_; }
  QLineEdit* oldField() const;
  QLineEdit* newField() const;
  QLineEdit* againField() const;
  QPushButton* okButton() const { return ok_; }
  QLabel* note() const { return note_; }

 private:
  void confirm();
  void checkOld();
  void change();
  void endStage();

  ui::Context& ctx_;
  UserAdmin admin_;
  Stage stage_ = Stage::Old;
  ui::TextEditor* old_;
  ui::TextEditor* new1_;
  ui::TextEditor* new2_;
  QPushButton* ok_;
  QLabel* note_;
  ui::DraftBinding<PasswordEntry> binding_{PasswordEntry::fields()};
};

}  // namespace lanshan::admin
