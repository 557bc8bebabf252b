/*
 * Tests a unit's records and writes its report from one form. The constructor ends with pretest(),
 * which alone decides whether the report button can be pressed, and that button leads to write().
 * Each of the two makes its own StructureReport and runs it inside ui::guarded, so nothing is
 * carried from the test to the writing. The form closes itself as accepted only after the report
 * has been written.
 */
#include "poststructure/streport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "poststructure/stlist2.h"
#include "poststructure/structure_report.h"
#include "poststructure/structure_form_parts.h"
#include "poststructure/structure_rules.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::poststructure {

Streport::Streport(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"STREPORT", QStringLiteral("专业技术人员岗位结构数据上报"), {}}, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* unit = new QHBoxLayout;
  unit->addWidget(new QLabel(QStringLiteral("上报单位名称"), this));
  auto* name = new QLineEdit(QString::fromStdString(ctx.state.mycompname), this);
  name->setObjectName("COMPNAME");
  name->setReadOnly(true);
  name->setFocusPolicy(Qt::NoFocus);
  unit->addWidget(name);
  layout->addLayout(unit);
  panel_ = StructureFormParts::addHintPanel(this, layout);
  // The EMAIL folder comes first here, unlike the other exchange files.
  place_ = new ui::PlaceChoice({QStringLiteral("上报数据存入"), QStringLiteral("系统的Email文件夹"),
                                QStringLiteral("A盘"), data::ExchangePlace::Email, 1},
                               this);
  layout->addWidget(place_);
  report_ = new QPushButton(QStringLiteral("上  报"), this);
  report_->setObjectName("cmdReport");
  cancel_ = new QPushButton(QStringLiteral("取  消"), this);
  cancel_->setObjectName("cmdCancel");
  StructureFormParts::addButtonRow(layout, report_, cancel_);
  StructureFormParts::takeArrows(this, place_);
  connect(report_, &QPushButton::clicked, this, &Streport::write);
  connect(cancel_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
  // Must come last, as it uses panel_ and report_. It may ask its question about units without
  // data before this form itself is shown.
  pretest();
}

QString Streport::panelText() const { return panel_->toPlainText(); }

void Streport::pretest() {
  // Disabled first, so that a failed pretest, which returns early below, leaves no way to report.
  // Only result.ready enables it again.
  report_->setEnabled(false);
  ReportPretest result;
  const bool ok = ui::guarded(context().interaction, this, [&] {
    result = StructureReport(context().places, context().state)
                 .pretest([this](const std::vector<NamedUnit>& missing) {
                   // Called from within the pretest, which waits for the answer. The list form
                   // runs to its end here, and leaving it by anything but "是" returns false.
                   Stlist2 list(context(), missing, this);
                   context().forms().run(list);
                   return list.reportAnyway();
                 });
  }, QString::fromUtf8(StructureRules::kTitle));
  if (!ok) return;
  panel_->setPlainText(QString::fromUtf8(result.message));
  report_->setEnabled(result.ready);
}

void Streport::write() {
  const auto place = place_->place();
  // Without a place nothing is written and the form stays open for a choice.
  if (!place) return;
  ReportWritten result;
  const QString title = QString::fromUtf8(StructureRules::kTitle);
  if (!ui::guarded(context().interaction, this, [&] {
        result = StructureReport(context().places, context().state).write(*place, text::today());
      }, title))
    return;
  // Besides the failures guarded handles, the writing can end with a reason of its own in
  // result.message. The form stays open after either, with the button still enabled, so the
  // operator can pick the other place and try again.
  if (!result.written) {
    context().interaction.stop(this, QString::fromStdString(result.message), title);
    return;
  }
  context().interaction.message(this, QString::fromStdString(result.message), title,
                                ui::Icon::Information, ui::Buttons::Ok);
  leave(QDialog::Accepted);
}

}  // namespace lanshan::poststructure
