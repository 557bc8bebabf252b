/*
 * Builds the ID number dialog and runs its one search. The confirm button and Enter in the box
 * both lead to confirm(), which hands the typed text to FidLookup and leaves the dialog as
 * accepted once the search has run, even when it found nobody. The caller therefore has to read
 * confirmed() and found() together.
 */
#include "applicants/f_id.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "applicants/f_id_lookup.h"
#include "data/perbase.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::applicants {

Fid::Fid(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"F_ID", QStringLiteral("身份证号输入"), {}}, parent) {
  id_ = new ui::TextEditor(data::Perbase::structure(), "ID", ui::TextEditor::Kind::Digits, this);
  fields().add(*id_);
  auto* ok = new QPushButton(QStringLiteral("确定"), this);
  ok->setObjectName(QStringLiteral("cmdOk"));
  // Enter is already taken by returnPressed below; an auto-default button could start the search a
  // second time.
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  cancel->setAutoDefault(false);
  fields().addPassThrough(cancel);
  connect(ok, &QPushButton::clicked, this, &Fid::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
  connect(id_, &QLineEdit::returnPressed, this, &Fid::confirm);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(id_);
  layout->addLayout(buttons);
}

void Fid::confirm() {
  // When the search fails, the dialog stays open with found_ and confirmed_ untouched, so the
  // operator can try again.
  std::optional<std::uint32_t> found;
  if (!ui::guarded(context().interaction, this, [&] {
        found = FidLookup::find(context().places, context().state.folders, id_->value());
      }))
    return;
  found_ = found;
  confirmed_ = true;
  leave(QDialog::Accepted);
}

}  // namespace lanshan::applicants
