/*
 * Shows how many units there are and distributes their data to a chosen place. The
 * UnitDistribution member counts and distributes, working with the folders and the unit code the
 * login state held when the form was made; the form itself only builds the widgets and shows the
 * resulting message.
 */
#include "admin/compdist.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/unit_form_buttons.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::admin {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QString caption(const UnitDistribution& d) {
  return d.list() == data::SubordinateList::Subcomp ? QStringLiteral("下一级部门(单位)数据分发")
                                                    : QStringLiteral("下属单位数据分发");
}

}  // namespace

Compdist::Compdist(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"COMPDIST", QString(), {}}, parent),
      distribution_(ctx.places, ctx.state.folders, ctx.state.mycompcode) {
  // The caption depends on distribution_, which is constructed after the base class, so it cannot
  // be passed in the options above.
  setWindowTitle(caption(distribution_));
  // Has to run before the count is shown, since count_ is null until then.
  build();
  // Stays 0 when counting fails, and setLoaded() is told of the failure.
  std::uint32_t units = 0;
  setLoaded(ui::guarded(ctx.interaction, this, [&] { units = distribution_.count(); }));
  count_->setText(q(distribution_.countCaption()) + QString::number(units));
}

void Compdist::build() {
  count_ = new QLabel(this);
  count_->setObjectName("COUNT");
  place_ = new ui::PlaceChoice(ui::PlaceChoice::distribution(QStringLiteral("请选定分发数据路径:")),
                               this);
  const auto buttons = unitFormButtons(*this, QStringLiteral("确定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(count_);
  layout->addWidget(place_);
  layout->addLayout(buttons.row);
  connect(buttons.ok, &QPushButton::clicked, this, &Compdist::distribute);
}

void Compdist::distribute() {
  // With no place chosen, drive A is taken.
  const auto place = place_->place().value_or(data::ExchangePlace::DriveA);
  const DistributionOutcome outcome = distribution_.distribute(place);
  context().interaction.stop(this, q(outcome.message), QString::fromUtf8(ui::kSystemInfo));
}

}  // namespace lanshan::admin
