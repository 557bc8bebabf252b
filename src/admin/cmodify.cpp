/*
 * Changes the own unit. load() shows the stored record, offers the rows that fit it and preselects
 * the matching one; save() rewrites the record and only after that succeeds updates the login
 * state and the window title. A failed save therefore leaves the state as it was.
 */
#include "admin/cmodify.h"

#include <QComboBox>

#include "admin/login_rules.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::admin {

Cmodify::Cmodify(ui::Context& ctx, TitleSetter setTitle, QWidget* parent)
    : OwnUnitForm(ctx, OwnUnitKind::Modification, parent), setTitle_(std::move(setTitle)) {
  setLoaded(ui::guarded(ctx_.interaction, this, [this] { load(); }));
}

void Cmodify::load() {
  const auto unit = store_.stored();
  const std::string stored = unit ? unit->depart : std::string();
  if (unit) showRecord(*unit);
  setRows(store_.modifyRows(stored));
  const int shown = rowForCode(rows(), stored);
  unitList()->setCurrentIndex(shown);
  // Until another row is chosen the stored code stays, so a level-1 unit
  // kept in its 6-digit form is saved unchanged.
  chosenCode_ = stored;
  // A negative index means that no row has the stored code: the list shows no selection and
  // chosenName_ is not set here.
  if (shown >= 0) chosenName_ = rows()[static_cast<std::size_t>(shown)].name;
}

bool Cmodify::save() {
  if (!ui::guarded(ctx_.interaction, this, [this] { store_.rewrite(record()); }))
    return false;
  ctx_.state.mycompcode = text::trim(chosenCode_);
  ctx_.state.mycompname = chosenName_;
  if (setTitle_)
    setTitle_(QString::fromStdString(
        ownUnitWindowTitle(ctx_.state.mycompname, ctx_.state.username, today_())));
  return true;
}

}  // namespace lanshan::admin
