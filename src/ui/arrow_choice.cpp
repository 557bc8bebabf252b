/*
 * Watches the key presses of the option buttons added to it and moves focus and choice together. A
 * handled arrow is reported as consumed, so the button does not act on it a second time.
 */
#include "ui/arrow_choice.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace lanshan::ui {

void ArrowChoice::add(QRadioButton* option) {
  options_.push_back(option);
  option->installEventFilter(this);
}

bool ArrowChoice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Keypad arrows carry KeypadModifier and are accepted; with Shift, Ctrl or Alt the key goes on
  // to the button.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  int step = 0;
  if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) step = -1;
  if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) step = 1;
  if (step == 0) return false;
  const int n = static_cast<int>(options_.size());
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (options_[static_cast<std::size_t>(i)] == watched) at = i;
  if (at < 0) return false;
  for (int k = 1; k < n; ++k) {
    // Adding n keeps the index non-negative: from 0 of 3, a step of -1 gives -1, then 2, the last
    // option.
    QRadioButton* b = options_[static_cast<std::size_t>(((at + step * k) % n + n) % n)];
    if (!b->isEnabled() || !b->isVisible()) continue;
    b->setFocus(Qt::OtherFocusReason);
    b->setChecked(true);
    break;
  }
  return true;
}

}  // namespace lanshan::ui
