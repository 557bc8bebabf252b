/*
 * Fills a list chooser with the stored users and acts on the chosen row: in mode Modify it opens
 * the password form, otherwise it asks and then deletes the user. rows_ has the same order as the
 * lines shown, so the chooser's index leads to the record number and code.
 */
#include "admin/userchoi.h"

#include "admin/passrigh.h"
#include "admin/user_admin_fields.h"

namespace lanshan::admin {
namespace {

const ui::ListChooser::Wording kWording{QStringLiteral("用户列表"), QStringLiteral("用户数:"),
                                        "lstUsers", "lblCount", "cmdOk", "cmdExit"};

}  // namespace

Userchoi::Userchoi(ui::Context& ctx, const QString& mode, QWidget* parent)
    : ListChooser(ctx, {"USERCHOI", QStringLiteral("用户选择"), {}}, kWording, modeOf(mode),
                  parent),
      ctx_(ctx),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)) {
  rebuild();
}

void Userchoi::rebuild() {
  try {
    rows_ = admin_.userRows();
  } catch (const table::TableError& e) {
    rows_.clear();
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QString::fromUtf8(kAdminTitle));
  }
  std::vector<QString> shown;
  for (const auto& row : rows_) shown.push_back(qs(row.text));
  showRows(shown);
}

void Userchoi::confirmed(std::size_t index) {
  // A copy, because removeChosen holds a reference to it while its rebuild replaces rows_.
  const UserRow row = rows_.at(index);
  if (mode() == Mode::Modify) {
    Passrigh form(ctx_, row.recno, qs(row.text), this);
    ctx_.forms().run(form);
    return;
  }
  removeChosen(row);
}

void Userchoi::removeChosen(const UserRow& row) {
  const QString title = QString::fromUtf8(kAdminTitle);
  if (!ctx_.interaction.confirm(this, QStringLiteral("请确认是否要删除该用户？"), title)) return;
  const AdminOutcome outcome = admin_.deleteUser(row.recno, row.code);
  if (outcome.notice) showAdminNotice(ctx_.interaction, this, *outcome.notice);
  if (!outcome.done) return;
  ctx_.interaction.stop(this, qs(outcome.note), title);
  // The deletion packed the table, which renumbers later records: with record 2 gone, the old
  // record 3 is now 2. The stored record numbers must be read again before the next choice.
  rebuild();
}

}  // namespace lanshan::admin
