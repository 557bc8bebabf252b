/*
 * Lets the user fix the number a run starts from, offering the next free number as the default.
 * The same trimmed value fills the box and is the bound the typed number is checked against, so
 * both come from the moment the dialog was opened. An accepted number is kept for the caller to
 * read after the dialog has closed; a refusal keeps the dialog open.
 */
#include "documents/dgfileno.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/recognised_issue.h"
#include "text/strings.h"
#include "ui/text_editor.h"

namespace lanshan::documents {

Dgfileno::Dgfileno(ui::Context& ctx, const std::string& nextFree, QWidget* parent)
    : SystemForm(ctx, {"DGFILENO", QStringLiteral("起始文号设定"), {}}, parent),
      ctx_(ctx),
      nextFree_(text::trim(nextFree)) {
  number_ = new ui::TextEditor(QStringLiteral("FILENO"), 8, ui::TextEditor::Kind::Digits, this);
  error_ = new QLabel(QString::fromUtf8(RecognisedIssue::kWrongStart), this);
  error_->setObjectName(QStringLiteral("lblError"));
  error_->hide();
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName(QStringLiteral("cmdCancel"));
  default_ = new QPushButton(QStringLiteral("缺省文号"), this);
  default_->setObjectName(QStringLiteral("cmdDefault"));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("使用文号"), this));
  row->addWidget(number_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(default_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(error_);
  layout->addLayout(buttons);

  // The box must be bound before putDefault below, which fills it through the binding.
  binding_.bind(*number_);
  fields().add(*number_);
  // Going back into the box takes the old refusal away; the next confirm judges the number afresh.
  number_->onEnter = [this] { error_->hide(); };
  fields().addPassThrough(ok_);
  fields().addPassThrough(cancel_);
  fields().addPassThrough(default_);
  putDefault();
  connect(ok_, &QPushButton::clicked, this, &Dgfileno::confirm);
  connect(default_, &QPushButton::clicked, this, &Dgfileno::putDefault);
  connect(cancel_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Dgfileno::putDefault() {
  NumberEntry entry;
  entry.fileno = nextFree_;
  binding_.load(entry);
  error_->hide();
}

// On refusal the typed text stays in the box and filenumber_ is not touched. On acceptance
// filenumber_ is set before the form is left, so a caller that finds it empty knows that no number
// was accepted.
void Dgfileno::confirm() {
  NumberEntry entry;
  binding_.read(entry);
  if (!RecognisedIssue::acceptsStart(entry.fileno, nextFree_)) {
    error_->show();
    ctx_.interaction.bell();
    return;
  }
  filenumber_ = text::trim(entry.fileno);
  leave();
}

}  // namespace lanshan::documents
