/*
 * Declares the form that collects a new user's data and passes it to UserAdmin. The private
 * methods react to typing, saving and a refused code, while the accessors hand out widgets the
 * form itself keeps using.
 */
#pragma once
// ADDUSER: the administrator adds users with code, name, password and rights.
#include <QDialog>
#include <array>

#include "admin/user_admin.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::admin {

class Adduser : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Adduser(ui::Context& ctx, QWidget* parent = nullptr);

  QLineEdit* codeField() const;
  QPushButton* okButton() const { return ok_; }
  QLabel* note() const { return note_; }

 private:
  void edited();
  void save();
  bool refuseAdministratorCode();

  // Held by reference: the context must outlive the form.
  ui::Context& ctx_;
  UserAdmin admin_;
  ui::TextEditor* code_;
  ui::TextEditor* name_;
  ui::TextEditor* word1_;
  ui::TextEditor* word2_;
  std::array<QCheckBox*, 6> rights_{};
  QPushButton* ok_;
  QPushButton* exit_;
  QLabel* note_;
  ui::DraftBinding<NewUser> binding_{NewUser::fields()};
};

}  // namespace lanshan::admin
