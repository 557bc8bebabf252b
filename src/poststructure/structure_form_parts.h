#pragma once
// What STRECEIVE and STREPORT show alike, each in its own order: the
// "系统提示" group holding the read-only MESSAGE panel, the form's two
// buttons centred in a row, and the place choice, whose options the arrow
// keys move between, the form opening on option 1.
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lanshan::ui {
class PlaceChoice;
}  // namespace lanshan::ui

namespace lanshan::poststructure {

struct StructureFormParts {
  // The panel, in its group at the end of the layout.
  static QPlainTextEdit* addHintPanel(QWidget* form, QVBoxLayout* layout);
  static void addButtonRow(QVBoxLayout* layout, QPushButton* action, QPushButton* cancel);
  static void takeArrows(QWidget* form, ui::PlaceChoice* place);
};

}  // namespace lanshan::poststructure
