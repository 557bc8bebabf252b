#pragma once
// What CINPUT and CMODIFY share: the unit list, the four text boxes with
// their prompts in the panel "系统提示", the postcode check on leaving it,
// and the save checks shown together in MESSSHOW.
#include <string>
#include <vector>

#include "admin/own_unit_checks.h"
#include "admin/own_unit_store.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::admin {

class OwnUnitForm : public ui::SystemForm {
  Q_OBJECT
 public:
  QComboBox* unitList() const { return list_; }
  QLineEdit* address() const;
  QLineEdit* post() const;
  QLineEdit* tel() const;
  QLineEdit* person() const;
  QPushButton* confirmButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPlainTextEdit* panel() const { return panel_; }

 protected:
  OwnUnitForm(ui::Context& ctx, OwnUnitKind kind, QWidget* parent);

  // Fills the list from rows; the codes stay beside the names.
  void setRows(std::vector<UnitRow> rows);
  const std::vector<UnitRow>& rows() const { return rows_; }
  // The chosen code and name (set when a row is chosen; a form may preset them).
  std::string chosenCode_;
  std::string chosenName_;
  // The record the boxes hold: the unit code chosen (or kept), else the
  // code of the row the list shows.
  OwnUnitRecord record() const;
  void showRecord(const OwnUnitRecord& unit);

  // Writes the checked input; false when the write failed (the form stays).
  virtual bool save() = 0;

  ui::Context& ctx_;
  OwnUnitStore store_;

 private:
  void build(OwnUnitKind kind);
  void bind();
  void onConfirm();
  void onRowChosen(int index);
  void enableConfirm();

  OwnUnitKind kind_;
  std::vector<UnitRow> rows_;
  QComboBox* list_ = nullptr;
  ui::TextEditor* address_ = nullptr;
  ui::TextEditor* post_ = nullptr;
  ui::TextEditor* tel_ = nullptr;
  ui::TextEditor* person_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPlainTextEdit* panel_ = nullptr;
  ui::DraftBinding<OwnUnitRecord> binding_{OwnUnitRecord::fields()};
};

}  // namespace lanshan::admin
