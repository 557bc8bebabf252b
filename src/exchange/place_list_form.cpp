/*
 * Builds the shared form and runs its single write: confirm hands the place and the chosen
 * positions to the derived form's write, together with a callback that asks before overwriting.
 */
#include "exchange/place_list_form.h"

#include <QPushButton>
#include <QRadioButton>

#include "ui/choice_buttons.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::exchange {

void PlaceListForm::build(const ui::MultiSelectList::Member& member,
                          const std::vector<QString>& rows) {
  list_ = new ui::MultiSelectList(member, this);
  place_ = new ui::PlaceChoice(ui::PlaceChoice::upload(), this);
  const ui::ChoiceButtons buttons = ui::ChoiceButtons::make(this);
  ok_ = buttons.ok;
  fields().addPassThrough(buttons.quit);
  list_->setRows(rows);
  list_->setConfirmButton(ok_);

  buttons.layOut(this, {list_}, place_);
  connect(ok_, &QPushButton::clicked, this, &PlaceListForm::confirm);
  connect(buttons.quit, &QPushButton::clicked, this, [this] { leave(); });
}

void PlaceListForm::confirm() {
  // Frozen first, so the choice cannot change while a question is open.
  list_->freeze();
  // With no place chosen, drive A is taken.
  const data::ExchangePlace place = place_->place().value_or(data::ExchangePlace::DriveA);
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  const std::optional<std::string> told =
      write(place, list_->chosen(), [&](const std::string& question) {
        return interaction.message(this, QString::fromStdString(question), title, ui::Icon::None,
                                   ui::Buttons::OkCancel) == ui::Answer::Ok;
      });
  // Nothing is told when the operator kept the existing file.
  if (told) interaction.stop(this, QString::fromStdString(*told), title);
  // Reached after every return from write, so even a declined overwrite uses up the one attempt.
  place_->option(1)->setEnabled(false);
  place_->option(2)->setEnabled(false);
  ok_->setEnabled(false);
}

}  // namespace lanshan::exchange
