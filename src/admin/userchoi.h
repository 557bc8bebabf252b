#pragma once
// USERCHOI: the list of users, from which one is chosen for deletion
// ("DELETE") or for a new password with new rights ("MODIFY"), or which is
// only shown ("SHOW").
#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "admin/user_admin.h"
#include "ui/context.h"
#include "ui/system_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lanshan::admin {

class Passrigh;

class Userchoi : public ui::SystemForm {
  Q_OBJECT
 public:
  Userchoi(ui::Context& ctx, const QString& mode, QWidget* parent = nullptr);

  const std::vector<UserRow>& rows() const { return rows_; }
  QListWidget* list() const { return list_; }
  QPushButton* okButton() const { return ok_; }

  void rebuild();

 private:
  enum class Mode { Modify, Delete, Show };
  void confirm();
  void removeChosen(const UserRow& row);

  ui::Context& ctx_;
  Mode mode_;
  UserAdmin admin_;
  std::vector<UserRow> rows_;
  std::optional<UserRow> chosen_;
  QListWidget* list_;
  QLabel* count_;
  QPushButton* ok_;
};

}  // namespace lanshan::admin
