/*
 * Sends key events straight to the widget, each carrying its character as text, with 0 for the key
 * code.
 */
#include "support/typing.h"

#include <QApplication>
#include <QWidget>
#include <QKeyEvent>
#include <QString>

namespace lanshan::testing {

void typeText(QWidget* w, const QString& text) {
  // Going by UCS-4 keeps a character outside the basic plane whole; by QChar its two surrogates
  // would be sent apart.
  for (const char32_t ch : text.toUcs4()) {
    const QString one = QString::fromUcs4(&ch, 1);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
  }
}

}  // namespace lanshan::testing
