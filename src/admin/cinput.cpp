#include "admin/cinput.h"

#include "ui/table_error.h"

namespace lanshan::admin {

Cinput::Cinput(ui::Context& ctx, QString mode, QWidget* parent)
    : OwnUnitForm(ctx, OwnUnitKind::Entry, parent), mode_(std::move(mode)) {
  // A list that cannot be read leaves nothing to choose: the form is not shown.
  setLoaded(ui::guarded(ctx_.interaction, this, [this] { setRows(store_.entryRows()); }));
}

bool Cinput::save() {
  return ui::guarded(ctx_.interaction, this, [&] { store_.append(record()); });
}

}  // namespace lanshan::admin
