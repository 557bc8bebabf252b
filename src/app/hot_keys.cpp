#include "app/hot_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace lanshan::app {

std::optional<HotKey> hotKeyOf(const QKeyEvent& event) {
  const auto mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                         Qt::ShiftModifier | Qt::MetaModifier);
  if (mods != Qt::ControlModifier) return std::nullopt;
  switch (event.key()) {
    case Qt::Key_Q: return HotKey::Quit;
    case Qt::Key_S: return HotKey::ScreenLock;
    case Qt::Key_H: return HotKey::Help;
    default: return std::nullopt;
  }
}

HotKeys::HotKeys(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

void HotKeys::install() {
  if (installed_ || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(this);
  installed_ = true;
}

bool HotKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return QObject::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  auto hot = hotKeyOf(*key);
  if (!hot) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    // Claim the key so that no window shortcut takes it; the key press
    // that follows runs the procedure.
    event->accept();
    return true;
  }
  // A held key repeats its press; the lock and the help react to the first.
  if (!key->isAutoRepeat() || *hot == HotKey::Quit) handler_(*hot);
  return true;
}

}  // namespace lanshan::app
