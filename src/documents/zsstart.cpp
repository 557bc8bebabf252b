/*
 * Shows the counter's state and proposes a first serial, leaving every decision about serials to
 * rule_. Callers use choose(), which runs the dialog and returns what confirm() stored in result_.
 */
#include "documents/zsstart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/text_editor.h"

namespace lanshan::documents {

Zsstart::Zsstart(ui::Context& ctx, const std::string& midtmp, int runSize, QWidget* parent)
    : SystemForm(ctx, {"ZSSTART", QStringLiteral("青禾市2011版证书起始编号设定"), {}}, parent),
      ctx_(ctx),
      rule_(midtmp, runSize) {
  status_ = new QLabel(QString::fromStdString(rule_.statusLine()), this);
  status_->setObjectName(QStringLiteral("lblStatus"));
  prompt_ = new QLabel(QString::fromStdString(rule_.prompt()), this);
  prompt_->setObjectName(QStringLiteral("lblPrompt"));
  serial_ = new ui::TextEditor(QStringLiteral("SERIAL"), 5, ui::TextEditor::Kind::Digits, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));

  auto* row = new QHBoxLayout;
  row->addWidget(prompt_);
  row->addWidget(serial_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addLayout(row);
  layout->addWidget(new QLabel(QStringLiteral("（注：X为级别代码，可为4或5）"), this));
  layout->addWidget(ok_);

  binding_.bind(*serial_);
  fields().add(*serial_);
  fields().addPassThrough(ok_);
  NumberEntry entry;
  // The proposal is only a starting value; confirm() checks it like a typed one.
  entry.serial = rule_.proposal();
  binding_.load(entry);
  connect(ok_, &QPushButton::clicked, this, &Zsstart::confirm);
}

std::optional<std::string> Zsstart::choose() {
  // Checked before run(), because with no serial left confirm() could never accept one and the
  // dialog could not be finished.
  if (rule_.usedUp()) {
    ctx_.interaction.stop(parentWidget(), QString::fromUtf8(CertificateStart::kUsedUp),
                          QString::fromUtf8(CertificateStart::kTitle));
    return std::nullopt;
  }
  run();
  // Still empty if the dialog ended without an accepted serial.
  return result_;
}

void Zsstart::confirm() {
  NumberEntry entry;
  binding_.read(entry);
  // A refusal shows its reason, returns the focus to the box and keeps the dialog open.
  if (const auto refusal = rule_.refusal(entry.serial)) {
    ctx_.interaction.stop(this, QString::fromStdString(*refusal),
                          QString::fromUtf8(CertificateStart::kTitle));
    serial_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Stored before leaving, since choose() reads it as soon as run() returns.
  result_ = rule_.accepted(entry.serial);
  leave();
}

}  // namespace lanshan::documents
