#pragma once
// PASSRIGH: a new password together with new rights for the user chosen in
// USERCHOI; code and name stay as they are.
#include <QDialog>
#include <array>
#include <cstdint>
#include <string>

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

class Passrigh : public ui::SystemForm {
  Q_OBJECT
 public:
  // `recno` is the user's record in PASS2.DBF, `rowText` the list row shown.
  Passrigh(ui::Context& ctx, std::uint32_t recno, const QString& rowText,
           QWidget* parent = nullptr);

  QPushButton* okButton() const { return ok_; }
  QLabel* note() const { return note_; }
  const std::array<QCheckBox*, 6>& rightBoxes() const { return rights_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void load();
  void edited();
  void save();

  ui::Context& ctx_;
  UserAdmin admin_;
  std::uint32_t recno_;
  std::string code_;
  bool read_ = false;
  QLineEdit* user_;
  ui::TextEditor* word1_;
  ui::TextEditor* word2_;
  std::array<QCheckBox*, 6> rights_{};
  QPushButton* ok_;
  QLabel* note_;
  ui::DraftBinding<PasswordEntry> binding_{PasswordEntry::fields()};
};

}  // namespace lanshan::admin
