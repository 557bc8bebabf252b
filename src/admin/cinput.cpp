#include "admin/cinput.h"

#include <QComboBox>
#include <QLineEdit>

#include "table/table.h"
#include "ui/interaction.h"

namespace lanshan::admin {

Cinput::Cinput(ui::Context& ctx, QString mode, MenuBarSwitch menuBar, QWidget* parent)
    : OwnUnitForm(ctx, OwnUnitKind::Entry, std::move(menuBar), parent), mode_(std::move(mode)) {
  const auto& code = ctx_.state.folders.code_path;
  try {
    setRows(loadUnitRows(ctx_.places.native(code + "COMPNAME.DBF")));
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QStringLiteral("系统信息"));
  }
}

bool Cinput::save() {
  std::string depart = chosenCode_;
  const int index = unitList()->currentIndex();
  if (depart.empty() && index >= 0) depart = rows()[index].code;
  try {
    auto t = table::Table::open(ctx_.places.native(ctx_.state.folders.code_path + "COMPANY.DBF"),
                                table::Access::Shared);
    table::Record rec = t.blank();
    rec.setText("DEPART", depart);
    rec.setText("ADDRESS", address()->text().toStdString());
    rec.setText("POST", post()->text().toStdString());
    rec.setText("TEL", tel()->text().toStdString());
    rec.setText("PERSON", person()->text().toStdString());
    t.append(rec);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QStringLiteral("系统信息"));
    return false;
  }
  return true;
}

}  // namespace lanshan::admin
