#pragma once
// ZC_PASSCHK: the second password gate of the document functions. On the
// right password it closes and opens, by its mode word, DEL_FILE, INT_FILE,
// B2ENO or ZHB_COMBO with that word, through the opener it is given.
#include <QWidget>
#include <functional>

#include "admin/user_admin.h"
#include "ui/context.h"
#include "ui/system_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::admin {

class ZcPasschk : public ui::SystemForm {
  Q_OBJECT
 public:
  using Opener = std::function<void(GateTarget target, const QString& modeWord)>;
  ZcPasschk(ui::Context& ctx, const QString& modeWord, Opener opener, QWidget* parent = nullptr);

  QLineEdit* passwordField() const;
  QPushButton* okButton() const { return ok_; }
  QLabel* note() const { return note_; }

 private:
  void confirm();

  ui::Context& ctx_;
  UserAdmin admin_;
  QString mode_;
  Opener opener_;
  ui::TextEditor* word_;
  QPushButton* ok_;
  QLabel* note_;
};

}  // namespace lanshan::admin
