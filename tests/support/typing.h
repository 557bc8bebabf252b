#pragma once
class QString;
class QWidget;

namespace lanshan::testing {

// Types `text` into `w` as the keyboard would, one key press and release per
// character, Chinese characters and characters outside the basic plane
// included (QTest::keyClicks asserts on characters its key tables lack).
void typeText(QWidget* w, const QString& text);

}  // namespace lanshan::testing
