/*
 * Shows the subordinate units as list rows and passes the chosen one on to be edited or deleted.
 * The row number doubles as the index into the units kept beside the list, so both are filled in
 * the same order from one read. Choosing a row stores that index and enables the button. The
 * button then runs a nested form or the store's removal, and the list is read again whatever the
 * result.
 */
#include "admin/subcompc.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/subcomp.h"
#include "admin/unit_form_buttons.h"
#include "ui/table_error.h"

namespace lanshan::admin {
namespace {

const QString kTitle = QStringLiteral("系统提示");

QString q(const std::string& s) { return QString::fromStdString(s); }

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.modal = false;
  return {"SUBCOMPC", QStringLiteral("下属部门(单位)选择"), b};
}

}  // namespace

std::string Subcompc::rowOf(const SubordinateUnitStore& store, const data::SubordinateUnit& unit) {
  return store.ownPartOf(unit.code) + "    " + unit.name;
}

// Any mode that does not begin with "DELETE" modifies. build() must run before rebuild(), which
// uses the list and button it creates.
Subcompc::Subcompc(ui::Context& ctx, const QString& mode, QWidget* parent)
    : SystemForm(ctx, options(), parent),
      deleting_(mode.startsWith(QStringLiteral("DELETE"))),
      store_(ctx.places, ctx.state.folders, ctx.state.mycompcode) {
  build();
  setLoaded(rebuild());
}

void Subcompc::build() {
  list_ = new QListWidget(this);
  list_->setObjectName("LIST");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  const auto buttons = unitFormButtons(*this, QStringLiteral("确认"));
  ok_ = buttons.ok;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons.row);

  const auto choose = [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0 || static_cast<std::size_t>(row) >= units_.size()) return;
    chosen_ = static_cast<std::size_t>(row);
    ok_->setEnabled(true);
  };
  connect(list_, &QListWidget::itemClicked, this, choose);
  // Enter on a row chooses it, as a click does.
  connect(list_, &QListWidget::itemActivated, this, choose);
  connect(ok_, &QPushButton::clicked, this, &Subcompc::confirm);
}

bool Subcompc::rebuild() {
  list_->clear();
  // The index is dropped before the units it refers to, so a failed read leaves an empty list with
  // nothing chosen.
  chosen_.reset();
  ok_->setEnabled(false);
  units_.clear();
  if (!ui::guarded(context().interaction, this, [&] { units_ = store_.units(); }, kTitle))
    return false;
  for (const auto& u : units_) list_->addItem(q(rowOf(store_, u)));
  return true;
}

void Subcompc::confirm() {
  if (!chosen_) return;
  // A copy, because rebuild() clears the vector that holds the chosen unit.
  const data::SubordinateUnit unit = units_[*chosen_];
  if (deleting_) {
    removeChosen(unit);
  } else {
    Subcomp form(context(), QStringLiteral("MODIFY"), unit, this);
    form.run();
  }
  rebuild();
}

void Subcompc::removeChosen(const data::SubordinateUnit& unit) {
  ui::Interaction& interaction = context().interaction;
  const UnitOutcome outcome = store_.remove(unit, [&](const std::string& question) {
    return interaction.confirm(this, q(question), kTitle);
  });
  // A cancelled deletion stays silent, since the operator has just answered the question; other
  // outcomes show a message.
  if (outcome.kind == UnitOutcome::Kind::Done)
    interaction.stop(this, QStringLiteral("删除成功!"), kTitle);
  else if (outcome.kind != UnitOutcome::Kind::Cancelled)
    interaction.stop(this, q(outcome.message), kTitle);
}

}  // namespace lanshan::admin
