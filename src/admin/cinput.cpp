#include "admin/cinput.h"

#include <QComboBox>

#include "ui/table_error.h"

namespace lanshan::admin {

Cinput::Cinput(ui::Context& ctx, QString mode, QWidget* parent)
    : OwnUnitForm(ctx, OwnUnitKind::Entry, parent), mode_(std::move(mode)) {
  ui::guarded(ctx_.interaction, this, [this] { setRows(store_.entryRows()); });
}

bool Cinput::save() {
  std::string depart = chosenCode_;
  const int index = unitList()->currentIndex();
  if (depart.empty() && index >= 0) depart = rows()[static_cast<std::size_t>(index)].code;
  return ui::guarded(ctx_.interaction, this, [&] { store_.append(record(depart)); });
}

}  // namespace lanshan::admin
