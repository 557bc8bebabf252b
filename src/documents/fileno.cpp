/*
 * Offers the next free document number as the start of a run and keeps the number confirmed.
 */
#include "documents/fileno.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "text/strings.h"

namespace lanshan::documents {

Fileno::Fileno(ui::Context& ctx, const std::string& nextFree, QWidget* parent)
    : DocumentNumberForm(ctx, "FILENO", QStringLiteral("发文起始文号设定"),
                         QStringLiteral("起始文号"), parent) {
  if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
    box->insertWidget(1, new QLabel(QStringLiteral("格式如：20030001   (8位)"), this));
  NumberEntry entry;
  entry.fileno = nextFree;
  loadEntry(entry);
  connect(ok_, &QPushButton::clicked, this, [this] {
    const std::string typed = text::trim(typedEntry().fileno);
    // A blank number is ignored and the form stays open, so a start that is set is never empty.
    // Without a confirmation it stays unset.
    if (typed.empty()) return;
    start_ = typed;
    leave();
  });
}

}  // namespace lanshan::documents
