#include "admin/cmodify.h"

#include <QComboBox>
#include <QLineEdit>

#include "admin/login_rules.h"
#include "admin/password_store.h"
#include "admin/unit_code.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::admin {

Cmodify::Cmodify(ui::Context& ctx, TitleSetter setTitle, MenuBarSwitch menuBar, QWidget* parent)
    : OwnUnitForm(ctx, OwnUnitKind::Modification, std::move(menuBar), parent),
      setTitle_(std::move(setTitle)) {
  try {
    load();
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QStringLiteral("系统信息"));
  }
}

void Cmodify::load() {
  const auto& folder = ctx_.state.folders.code_path;
  std::string stored;
  {
    const auto company =
        table::Table::open(ctx_.places.native(folder + "COMPANY.DBF"), table::Access::Shared);
    if (const auto first = firstRecord(company)) {
      const table::Record rec = company.read(*first);
      stored = text::trim(rec.text("DEPART"));
      address()->setText(QString::fromStdString(rec.text("ADDRESS")));
      post()->setText(QString::fromStdString(rec.text("POST")));
      tel()->setText(QString::fromStdString(rec.text("TEL")));
      person()->setText(QString::fromStdString(rec.text("PERSON")));
    }
  }
  setRows(loadUnitRows(ctx_.places.native(folder + unitListFile(modifyUnitList(stored)))));
  const int shown = rowForCode(rows(), stored);
  unitList()->setCurrentIndex(shown);
  // Until another row is chosen the stored code stays, so a level-1 unit
  // kept in its 6-digit form is saved unchanged.
  chosenCode_ = stored;
  if (shown >= 0) chosenName_ = rows()[shown].name;
}

bool Cmodify::save() {
  try {
    auto t = table::Table::open(ctx_.places.native(ctx_.state.folders.code_path + "COMPANY.DBF"),
                                table::Access::Shared);
    const auto first = firstRecord(t);
    table::Record rec = first ? t.read(*first) : t.blank();
    rec.setText("DEPART", chosenCode_);
    rec.setText("ADDRESS", address()->text().toStdString());
    rec.setText("POST", post()->text().toStdString());
    rec.setText("TEL", tel()->text().toStdString());
    rec.setText("PERSON", person()->text().toStdString());
    if (first)
      t.write(rec);
    else
      t.append(rec);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QStringLiteral("系统信息"));
    return false;
  }
  ctx_.state.mycompcode = text::trim(chosenCode_);
  ctx_.state.mycompname = chosenName_;
  if (setTitle_)
    setTitle_(QString::fromStdString(
        ownUnitWindowTitle(ctx_.state.mycompname, ctx_.state.username, today_())));
  return true;
}

}  // namespace lanshan::admin
