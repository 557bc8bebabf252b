/*
 * Carries out the deletion of a document number when the button is clicked: it looks for holders,
 * asks the operator and then removes the number. A failed step or a declined question ends the run
 * early.
 */
#include "documents/del_file.h"

#include <QPushButton>

#include "data/installation_busy.h"
#include "documents/document_number_removal.h"
#include "ui/table_error.h"

namespace lanshan::documents {

DelFile::DelFile(ui::Context& ctx, QWidget* parent)
    : DocumentNumberForm(ctx, "DEL_FILE", QStringLiteral("删除文号设定"), QStringLiteral("删除文号"),
                         parent) {
  connect(ok_, &QPushButton::clicked, this, &DelFile::confirm);
}

void DelFile::confirm() {
  // The entry is read once, so the search, the removal and the messages all use the same number.
  const NumberEntry entry = typedEntry();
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
    // The removal gets only the number, not the holders found before the question. A busy
    // installation is reported by an exception, which is caught here and shown as a message.
    if (!ui::guarded(ctx_.interaction, this, [&] { removal.remove(entry.fileno); })) return;
  } catch (const data::InstallationBusy& busy) {
    ctx_.interaction.stop(this, QString::fromStdString(busy.what()), info);
    return;
  }
  ctx_.interaction.stop(
      this, QString::fromStdString(DocumentNumberRemoval::removedMessage(entry.fileno)), info);
}

}  // namespace lanshan::documents
