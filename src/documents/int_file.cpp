/*
 * Shows the next document number and lets the user replace it in the counter.
 */
#include "documents/int_file.h"

#include <QPushButton>

#include "data/installation_busy.h"
#include "documents/document_counter.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::documents {

IntFile::IntFile(ui::Context& ctx, QWidget* parent)
    : DocumentNumberForm(ctx, "INT_FILE", QStringLiteral("初始化文号"), QStringLiteral("文号"),
                         parent) {
  NumberEntry entry;
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    entry.fileno = DocumentCounter(ctx.places, ctx.state.folders).next().value_or("");
  }));
  loadEntry(entry);
  ok_->setEnabled(false);
  // textEdited fires for typing but not for text set by code, so the preset number cannot be
  // confirmed until the user has changed something.
  connect(number_, &QLineEdit::textEdited, this, [this] { ok_->setEnabled(true); });
  connect(ok_, &QPushButton::clicked, this, &IntFile::confirm);
}

void IntFile::confirm() {
  const NumberEntry entry = typedEntry();
  try {
    // On a table error or a busy installation the form stays open with the typed number, ready for
    // another try.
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
