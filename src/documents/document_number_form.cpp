/*
 * Lays out a single number box with two buttons and moves its text in and out through a binding.
 * Cancelling is handled here, but the confirm button is left unconnected, so a derived dialog has
 * to connect it and decide when to leave.
 */
#include "documents/document_number_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/text_editor.h"

namespace lanshan::documents {

DocumentNumberForm::DocumentNumberForm(ui::Context& ctx, const char* objectName,
                                       const QString& title, const QString& caption,
                                       QWidget* parent)
    : SystemForm(ctx, {objectName, title, {}}, parent), ctx_(ctx) {
  number_ = new ui::TextEditor(QStringLiteral("FILENO"), 8, ui::TextEditor::Kind::Digits, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName(QStringLiteral("cmdCancel"));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(caption, this));
  row->addWidget(number_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);

  // The box is bound in the constructor, so a derived constructor can already call loadEntry.
  binding_.bind(*number_);
  fields().add(*number_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(cancel_);
  connect(cancel_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

// Each call reads the box into a fresh entry, so nothing carries over from an earlier attempt. The
// text is not judged here; an empty box is for the caller to handle.
NumberEntry DocumentNumberForm::typedEntry() {
  NumberEntry entry;
  binding_.read(entry);
  return entry;
}

}  // namespace lanshan::documents
