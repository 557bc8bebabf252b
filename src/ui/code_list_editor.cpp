/*
 * Keeps a combo box and its code list in step by row position. setList adds the names in list
 * order, so the current index leads straight to a row's code and name, and choosing by either
 * searches the list and moves the index. Text shown through showText changes only the edit line,
 * not the index.
 */
#include "ui/code_list_editor.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include "text/strings.h"

namespace lanshan::ui {

CodeListEditor::CodeListEditor(const QString& name, QWidget* parent)
    : QComboBox(parent), FieldEditor(this) {
  setObjectName(name);
  // Editable only so that the form can show a text of its own; typing is
  // not offered.
  setEditable(true);
  lineEdit()->setReadOnly(true);
  setInsertPolicy(QComboBox::NoInsert);
}

void CodeListEditor::fitNames(int bytes) {
  const QFontMetrics fm(font());
  // Measures in two-byte characters, rounding up: 5 bytes are given room for 3 wide characters.
  const int text = fm.horizontalAdvance(QString((bytes + 1) / 2, QChar(0x4E2D)));
  const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
  setMinimumWidth(std::max(minimumWidth(), text + arrow));
}

void CodeListEditor::setList(data::CodeList list) {
  list_ = std::move(list);
  if (list_.nameWidth() > 0) fitNames(list_.nameWidth());
  clear();
  for (const auto& n : list_.names()) addItem(QString::fromStdString(text::trimRight(n)));
  // Qt makes the first row added to an empty box current, so the choice has to be undone after
  // filling.
  setCurrentIndex(-1);
  setEditText({});
}

std::string CodeListEditor::chosenCode() const {
  const int i = currentIndex();
  // The index is -1 when nothing is chosen; the test must come before the conversion to an
  // unsigned position.
  if (i < 0 || static_cast<std::size_t>(i) >= list_.size()) return {};
  return text::trim(list_.codeAt(static_cast<std::size_t>(i)));
}

std::string CodeListEditor::chosenName() const {
  const int i = currentIndex();
  if (i < 0 || static_cast<std::size_t>(i) >= list_.size()) return {};
  return text::trim(list_.nameAt(static_cast<std::size_t>(i)));
}

void CodeListEditor::clearChoice() {
  setCurrentIndex(-1);
  // Clears the edit line as well, since showText can fill it without any choice.
  setEditText({});
}

bool CodeListEditor::chooseCode(const std::string& code) {
  const auto i = list_.indexOfCode(code);
  // A failed search drops the earlier choice too, so the box never keeps the code of a previous
  // value.
  setCurrentIndex(i ? static_cast<int>(*i) : -1);
  if (!i) setEditText({});
  return i.has_value();
}

bool CodeListEditor::chooseName(const std::string& name) {
  const auto i = list_.indexOfName(name);
  setCurrentIndex(i ? static_cast<int>(*i) : -1);
  if (!i) setEditText({});
  return i.has_value();
}

void CodeListEditor::showText(const QString& text) { setEditText(text); }

void CodeListEditor::showPopup() {
  // The rows pop up whole however narrow the box is.
  const QFontMetrics fm(view()->font());
  // Starting from the box's own width keeps the list from being narrower than the box; each row
  // gets 40 pixels beyond its text.
  int widest = width();
  for (int i = 0; i < count(); ++i)
    widest = std::max(widest, fm.horizontalAdvance(itemText(i)) + 40);
  view()->setMinimumWidth(widest);
  QComboBox::showPopup();
}

}  // namespace lanshan::ui
