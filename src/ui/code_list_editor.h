#pragma once
// A drop-down list of a form fed by a code-table list: it shows the names
// and gives the code at the chosen position, so that two rows of one name
// are told apart by their position. The box is as wide as the widest name
// the code table can hold, and the list pops up as wide as its longest row.
// A form may show a text of its own in the box (an education with its
// college length) while the chosen code stays behind it.
#include <QComboBox>
#include <optional>
#include <string>

#include "data/code_list.h"
#include "ui/field_editor.h"

namespace lanshan::ui {

class CodeListEditor : public QComboBox, public FieldEditor {
  Q_OBJECT
 public:
  // `nameBytes`: the width of the code table's NAME, so that the box shows
  // the longest name whole.
  CodeListEditor(const QString& name, int nameBytes, QWidget* parent);

  void setList(data::CodeList list);  // nothing chosen afterwards
  const data::CodeList& list() const { return list_; }

  // The trimmed code of the chosen row; empty when none is chosen.
  std::string chosenCode() const;
  std::string chosenName() const;
  bool hasChoice() const { return currentIndex() >= 0; }
  void clearChoice();
  void clearAll() { setList({}); }
  // Chooses the first row of that code, or of that name; false (nothing
  // chosen) when there is none.
  bool chooseCode(const std::string& code);
  bool chooseName(const std::string& name);
  void showText(const QString& text);  // a text of the form's own in the box

  std::string value() const override { return chosenCode(); }
  void setValue(const std::string& code) override { chooseCode(code); }

 protected:
  void showPopup() override;

 private:
  data::CodeList list_;
};

}  // namespace lanshan::ui
