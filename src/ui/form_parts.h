#pragma once
// Widgets that many forms have alike, made one way: the message panel
// where a form's fields complain and guide, a button that is never the
// default button (Enter on it presses it, Enter in a field moves on), and
// the box of an applicant's photo.
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace lanshan::ui {

class SystemForm;

// The read-only panel MESSAGE, which takes no focus, set as the form's
// complaint panel.
QPlainTextEdit* messagePanel(SystemForm& form);

QPushButton* formButton(const QString& name, const QString& caption, QWidget* form);

// PHOTO, 120 by 148 pixels, the photo scaled into it.
QLabel* photoBox(QWidget* form);

}  // namespace lanshan::ui
