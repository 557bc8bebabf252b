#pragma once
// A drop-down list of a form fed by a code-table list: it shows the names
// and gives the code at the chosen position, so that two rows of one name
// are told apart by their position. The box is as wide as the widest name
// its code table can hold (the width of the table's NAME), and the list
// pops up as wide as its longest row.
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
  CodeListEditor(const QString& name, QWidget* parent);

  // Makes the box wide enough for a name of `bytes` GBK bytes (lists that
  // start empty are sized before their rows arrive); never narrows it.
  void fitNames(int bytes);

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
  void setValue(const std::string& code) override {
    if (code.empty()) clearChoice();
    else chooseCode(code);
  }
  bool holdsValue() const override { return hasChoice(); }
  // A list whose rows are built when it is entered is emptied when its
  // field is cleared; a list loaded with the form keeps its rows.
  void clearValue() override {
    if (rowsBuiltOnEntry_) clearAll();
    else clearChoice();
  }
  void setRowsBuiltOnEntry(bool on) { rowsBuiltOnEntry_ = on; }

 protected:
  void showPopup() override;

 private:
  data::CodeList list_;
  bool rowsBuiltOnEntry_ = false;
};

}  // namespace lanshan::ui
