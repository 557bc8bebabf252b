/*
 * Takes in report files in two steps that share one button. act() sends a click to check() until a
 * place has been accepted, and to receive() afterwards; checked_ makes the switch and is not set
 * back, so one form serves one attempt. check() creates the StructureReceipt that receive() goes
 * on with, which is why it is kept in a member.
 */
#include "poststructure/streceive.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/received_file_fault.h"
#include "poststructure/structure_receipt.h"
#include "poststructure/structure_form_parts.h"
#include "poststructure/structure_rules.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::poststructure {

Streceive::Streceive(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"STRECEIVE", QStringLiteral("专业技术人员岗位结构数据接收"), {}}, parent) {
  auto* layout = new QVBoxLayout(this);
  place_ = new ui::PlaceChoice({QStringLiteral("接收数据来自"), QStringLiteral("系统的Email文件夹"),
                                QStringLiteral("A盘"), data::ExchangePlace::Email, 1},
                               this);
  layout->addWidget(place_);
  panel_ = StructureFormParts::addHintPanel(this, layout);
  panel_->setPlainText(QStringLiteral("请选择接收数据所在的路径。"));
  auto* unit = new QHBoxLayout;
  reporterLabel_ = new QLabel(QStringLiteral("上报单位名称"), this);
  reporter_ = new QLineEdit(this);
  reporter_->setObjectName("REPORTER");
  reporter_->setReadOnly(true);
  reporter_->setFocusPolicy(Qt::NoFocus);
  // The sender is known only once check() has read the files, so its label and box stay hidden
  // until then.
  reporterLabel_->hide();
  reporter_->hide();
  unit->addWidget(reporterLabel_);
  unit->addWidget(reporter_);
  layout->addLayout(unit);
  action_ = new QPushButton(QStringLiteral("数据检查"), this);
  action_->setObjectName("cmdAction");
  cancel_ = new QPushButton(QStringLiteral("取  消"), this);
  cancel_->setObjectName("cmdCancel");
  StructureFormParts::addButtonRow(layout, action_, cancel_);
  StructureFormParts::takeArrows(this, place_);
  connect(action_, &QPushButton::clicked, this, &Streceive::act);
  connect(cancel_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

// Defined here because destroying receipt_ needs the complete StructureReceipt, which the header
// only declares.
Streceive::~Streceive() = default;

QString Streceive::panelText() const { return panel_->toPlainText(); }

void Streceive::act() {
  if (checked_) receive();
  else check();
}

void Streceive::check() {
  const auto place = place_->place();
  // Nothing has changed yet at this point, so the next click starts a check again.
  if (!place) return;
  // From here on the form cannot go back to choosing. Each early return below leaves the action
  // button disabled, so the operator can only leave.
  checked_ = true;
  place_->setEnabled(false);
  action_->setText(QStringLiteral("接  收"));
  action_->setEnabled(false);
  cancel_->setText(QStringLiteral("退  出"));
  panel_->setPlainText(QString::fromUtf8(StructureReceipt::kChecking));
  // Lets the panel paint its text before the check blocks the event loop. Clicks and keys are held
  // back so that none is handled in between.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  receipt_ = std::make_unique<StructureReceipt>(context().places, context().state, *place);
  ReceiptCheck result;
  const QString title = QString::fromUtf8(StructureRules::kTitle);
  if (!ui::guarded(context().interaction, this, [&] { result = receipt_->check(); }, title)) {
    panel_->clear();
    return;
  }
  // Done before the result is tested: a refused check also carries the name if it got far enough
  // to find it.
  if (!result.reporterName.empty()) {
    reporter_->setText(QString::fromStdString(result.reporterName));
    reporterLabel_->show();
    reporter_->show();
  }
  if (!result.passed) {
    panel_->setPlainText(QString::fromStdString(result.message));
    return;
  }
  // Nothing is removed here. A yes only enables the button, and the earlier records go in
  // receive(); with any other answer they stay.
  if (result.earlierData &&
      context().interaction.message(
          this, QString::fromStdString(StructureReceipt::earlierQuestion(result.reporterName)),
          title, ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes) {
    panel_->setPlainText(QString::fromStdString(StructureReceipt::keptEarlier(result.reporterName)));
    return;
  }
  panel_->setPlainText(QString::fromUtf8(StructureReceipt::kPassed));
  action_->setEnabled(true);
  action_->setFocus();
}

void Streceive::receive() {
  // Stays disabled after a failure too, so receive() runs at most once per form.
  action_->setEnabled(false);
  std::string message;
  const QString title = QString::fromUtf8(StructureRules::kTitle);
  bool done = false;
  // A ReceivedFileFault that comes out of guarded is shown here. In both kinds of failure `done`
  // stays false and the form remains open.
  try {
    done = ui::guarded(context().interaction, this, [&] { message = receipt_->receive(); }, title);
  } catch (const exchange::ReceivedFileFault& e) {
    context().interaction.stop(this, QString::fromUtf8(e.what()), title);
  }
  if (!done) return;
  context().interaction.message(this, QString::fromStdString(message), title, ui::Icon::Information,
                                ui::Buttons::Ok);
  leave(QDialog::Accepted);
}

}  // namespace lanshan::poststructure
