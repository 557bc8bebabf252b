#pragma once
// The boxes of the read-only displays: each shows one text and takes no
// input, as wide as the field or the name it shows.
#include <QString>
#include <string>

#include "table/field.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace lanshan::ui {

class CodeListEditor;
class SystemForm;
class TextEditor;
class TickEditor;

class DisplayBoxes {
 public:
  explicit DisplayBoxes(QWidget* form) : form_(form) {}

  // A field of a table's structure.
  TextEditor* field(const table::Structure& structure, const char* field,
                    const std::string& value) const;
  // A box of its own width in bytes (a name looked up, a date).
  TextEditor* sized(const char* name, int bytes, const std::string& value) const;
  // A list box showing a name of a code table whose NAME has `nameBytes`.
  CodeListEditor* list(const char* name, int nameBytes, const std::string& value) const;
  TickEditor* tick(const char* name, const char* caption, bool on) const;
  QLabel* label(const std::string& caption) const;

  // The one button of a display, centred in its row.
  static QHBoxLayout* buttonRow(QPushButton* button);
  // The display's grid over its leave button ("cmdQuit"), which leaves the form.
  static void layOut(SystemForm* form, QGridLayout* grid, const QString& leaveCaption);

 private:
  QWidget* form_;
};

}  // namespace lanshan::ui
