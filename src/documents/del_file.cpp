#include "documents/del_file.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/installation_busy.h"
#include "documents/document_number_removal.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::documents {

DelFile::DelFile(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"DEL_FILE", QStringLiteral("删除文号设定"), {}}, parent), ctx_(ctx) {
  number_ = new ui::TextEditor(QStringLiteral("FILENO"), 8, ui::TextEditor::Kind::Digits, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("删除文号"), this));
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
  connect(ok_, &QPushButton::clicked, this, &DelFile::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void DelFile::confirm() {
  NumberEntry entry;
  binding_.read(entry);
  const QString info = QStringLiteral("系统信息");
  const DocumentNumberRemoval removal(ctx_.places, ctx_.state.folders);
  DocumentNumberRemoval::Holders holders;
  if (!ui::guarded(ctx_.interaction, this, [&] { holders = removal.holders(entry.fileno); }))
    return;
  if (!holders.any()) {
    ctx_.interaction.stop(
        this, QString::fromStdString(DocumentNumberRemoval::missingMessage(entry.fileno)), info);
    return;
  }
  // The question is asked before the lock is taken.
  if (!ctx_.interaction.confirm(this, QString::fromUtf8(DocumentNumberRemoval::kQuestion),
                                QStringLiteral("系统提示")))
    return;
  try {
    if (!ui::guarded(ctx_.interaction, this, [&] { removal.remove(entry.fileno); })) return;
  } catch (const data::InstallationBusy& busy) {
    ctx_.interaction.stop(this, QString::fromStdString(busy.what()), info);
    return;
  }
  ctx_.interaction.stop(
      this, QString::fromStdString(DocumentNumberRemoval::removedMessage(entry.fileno)), info);
}

}  // namespace lanshan::documents
