#pragma once
// SUBCOMP: adds units to the list the installation administers ("ADD": the
// form stays open for the next unit, proposing the next own part) or
// modifies one chosen in SUBCOMPC ("MODIFY": the form closes after its
// save). The code field holds the own part, three digits after the parent
// part, and the name field the unit's name.
#include <QString>

#include "admin/subordinate_unit_store.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::admin {

class Subcomp : public ui::SystemForm {
  Q_OBJECT
 public:
  // `unit` is the unit to modify; it is not read in "ADD".
  Subcomp(ui::Context& ctx, const QString& mode, const data::SubordinateUnit& unit = {},
          QWidget* parent = nullptr);

  static QString captionFor(bool levelOne, bool adding);

  ui::TextEditor* codeBox() const { return code_; }
  ui::TextEditor* nameBox() const { return name_; }
  QPushButton* confirmButton() const { return ok_; }

 private:
  void build();
  void confirm();
  void added(const UnitOutcome& outcome);
  void modified(const UnitOutcome& outcome);

  bool adding_;
  data::SubordinateUnit unit_;
  SubordinateUnitStore store_;
  ui::TextEditor* code_ = nullptr;
  ui::TextEditor* name_ = nullptr;
  ui::DraftBinding<SubordinateUnitDraft> binding_{SubordinateUnitDraft::fields()};
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::admin
