/*
 * Shows one radio button for each option and presents the group as a single field whose value is
 * the checked option's code. options_, buttons_ and the group's ids share one index, which is how
 * a button leads back to its code and guidance.
 */
#include "ui/option_editor.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include "ui/arrow_choice.h"

namespace lanshan::ui {

OptionEditor::OptionEditor(const QString& name, std::vector<Option> options, QWidget* parent)
    : QWidget(parent), FieldEditor(this), options_(std::move(options)), group_(new QButtonGroup(this)) {
  setObjectName(name);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* arrows = new ArrowChoice(this);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    auto* b = new QRadioButton(options_[i].caption, this);
    b->setObjectName(options_[i].name);
    group_->addButton(b, static_cast<int>(i));
    row->addWidget(b);
    arrows->add(b);
    buttons_.push_back(b);
  }
  row->addStretch();
  guidance = [this]() -> QString {
    // Guidance follows the focused button, which need not be the checked one.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
      if (buttons_[i]->hasFocus()) return options_[i].guidance;
    return {};
  };
}

std::string OptionEditor::value() const {
  // checkedId() is -1 while nothing is checked, which gives an empty value.
  const int i = group_->checkedId();
  return i < 0 ? std::string() : options_[static_cast<std::size_t>(i)].code;
}

void OptionEditor::setValue(const std::string& code) {
  // The first matching code wins; an unknown code leaves the present choice unchanged.
  for (std::size_t i = 0; i < options_.size(); ++i)
    if (options_[i].code == code) {
      buttons_[i]->setChecked(true);
      return;
    }
}

void OptionEditor::clear() {
  // An exclusive group keeps one button checked; it lets go only while it
  // is not exclusive.
  group_->setExclusive(false);
  for (QRadioButton* b : buttons_) b->setChecked(false);
  group_->setExclusive(true);
}

}  // namespace lanshan::ui
