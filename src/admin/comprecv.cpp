/*
 * Receives the distributed data from the place chosen on the form and shows the messages of the
 * outcome one after another. The latest outcome is kept for outcome(), which is empty until the
 * first receipt.
 */
#include "admin/comprecv.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "admin/unit_form_buttons.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::admin {

Comprecv::Comprecv(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"COMPRECV", QStringLiteral("接收来自上级主管部门数据"), {}}, parent) {
  place_ = new ui::PlaceChoice(ui::PlaceChoice::distribution(QStringLiteral("请选择数据来源路径:")),
                               this);
  const auto buttons = unitFormButtons(*this, QStringLiteral("确定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(place_);
  layout->addLayout(buttons.row);
  connect(buttons.ok, &QPushButton::clicked, this, &Comprecv::receive);
}

void Comprecv::receive() {
  ui::Context& ctx = context();
  const auto place = place_->place().value_or(data::ExchangePlace::DriveA);
  // A new mover is made for each receipt, so it works with the folders and unit code the state
  // holds now, not those from when the form was opened.
  outcome_ = UnitListMover(ctx.places, ctx.state.folders, ctx.state.mycompcode).receive(place);
  for (const std::string& message : outcome_->messages)
    ctx.interaction.stop(this, QString::fromStdString(message), QString::fromUtf8(ui::kSystemInfo));
}

}  // namespace lanshan::admin
