#include "documents/int_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/installation_busy.h"
#include "documents/document_counter.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::documents {

IntFile::IntFile(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"INT_FILE", QStringLiteral("初始化文号"), {}}, parent), ctx_(ctx) {
  number_ = new ui::TextEditor(QStringLiteral("FILENO"), 8, ui::TextEditor::Kind::Digits, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("文号"), this));
  row->addWidget(number_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);

  binding_.bind(*number_);
  fields().add(*number_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(cancel);

  NumberEntry entry;
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    entry.fileno = DocumentCounter(ctx.places, ctx.state.folders).next().value_or("");
  }));
  binding_.load(entry);
  ok_->setEnabled(false);
  connect(number_, &QLineEdit::textEdited, this, [this] { ok_->setEnabled(true); });
  connect(ok_, &QPushButton::clicked, this, &IntFile::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void IntFile::confirm() {
  NumberEntry entry;
  binding_.read(entry);
  try {
    if (!ui::guarded(ctx_.interaction, this, [&] {
          DocumentCounter(ctx_.places, ctx_.state.folders).set(entry.fileno);
        }))
      return;
  } catch (const data::InstallationBusy& busy) {
    ctx_.interaction.stop(this, QString::fromStdString(busy.what()), QStringLiteral("系统信息"));
    return;
  }
  leave();
}

}  // namespace lanshan::documents
