#pragma once
// USERCHOI: the list of users, from which one is chosen for deletion
// ("DELETE") or for a new password with new rights ("MODIFY"), or which is
// only shown ("SHOW").
#include <vector>

#include "admin/user_admin.h"
#include "ui/list_chooser.h"

namespace lanshan::admin {

class Userchoi : public ui::ListChooser {
  Q_OBJECT
 public:
  Userchoi(ui::Context& ctx, const QString& mode, QWidget* parent = nullptr);

  const std::vector<UserRow>& rows() const { return rows_; }
  void rebuild();

 protected:
  void confirmed(std::size_t row) override;

 private:
  void removeChosen(const UserRow& row);

  ui::Context& ctx_;
  UserAdmin admin_;
  std::vector<UserRow> rows_;
};

}  // namespace lanshan::admin
