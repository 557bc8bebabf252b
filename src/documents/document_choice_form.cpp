/*
 * Gives a derived form its list and buttons and carries its issue step through to closing. The
 * derived form calls build once its rows are known; until then the list and button pointers are
 * null.
 */
#include "documents/document_choice_form.h"

#include <QPushButton>

#include "data/installation_busy.h"
#include "ui/choice_buttons.h"
#include "ui/table_error.h"

namespace lanshan::documents {

void DocumentChoiceForm::build(const ui::MultiSelectList::Member& member,
                               const std::vector<QString>& rows) {
  list_ = new ui::MultiSelectList(member, this);
  const ui::ChoiceButtons buttons = ui::ChoiceButtons::make(this);
  ok_ = buttons.ok;
  fields().addPassThrough(buttons.quit);
  list_->setRows(rows);
  list_->setConfirmButton(ok_);

  buttons.layOut(this, {list_});
  connect(ok_, &QPushButton::clicked, this, &DocumentChoiceForm::confirm);
  connect(buttons.quit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void DocumentChoiceForm::confirm() {
  // With nobody chosen the list stays open and nothing is issued.
  if (list_->chosen().empty()) return;
  // The busy installation is caught outside guarded and told with its own text. Either kind of
  // failure still falls through to leave, so a further attempt needs the list to be opened anew.
  try {
    ui::guarded(context().interaction, this, [&] { issue(); });
  } catch (const data::InstallationBusy& busy) {
    context().interaction.stop(this, QString::fromUtf8(busy.what()),
                               QString::fromUtf8(ui::kSystemInfo));
  }
  leave();
}

}  // namespace lanshan::documents
