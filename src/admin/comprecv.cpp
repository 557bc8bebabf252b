#include "admin/comprecv.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::admin {

Comprecv::Comprecv(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"COMPRECV", QStringLiteral("接收来自上级主管部门数据"), {}}, parent) {
  place_ = new ui::PlaceChoice(ui::PlaceChoice::distribution(QStringLiteral("请选择数据来源路径:")),
                               this);
  auto* ok = new QPushButton(QStringLiteral("确定"), this);
  ok->setObjectName("cmdOk");
  ok->setAutoDefault(false);
  auto* quit = new QPushButton(QStringLiteral("退出"), this);
  quit->setObjectName("cmdQuit");
  quit->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(place_);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &Comprecv::receive);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
}

void Comprecv::receive() {
  ui::Context& ctx = context();
  const auto place = place_->place().value_or(data::ExchangePlace::DriveA);
  outcome_ = UnitListMover(ctx.places, ctx.state.folders, ctx.state.mycompcode).receive(place);
  for (const std::string& message : outcome_->messages)
    ctx.interaction.stop(this, QString::fromStdString(message), QString::fromUtf8(ui::kSystemInfo));
}

}  // namespace lanshan::admin
