#pragma once
// FWCMPY "选择待下文人员所在主管部门和认定级别": the department whose
// recognised persons of one class receive documents. Modeless; it stays
// open for one department after another until "退出". The level list does
// not change the search, which is always for junior persons.
#include <string>
#include <vector>

#include <QWidget>

#include "data/subordinate_units.h"
#include "ui/context.h"
#include "ui/system_form.h"

class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {
class CodeListEditor;
}

namespace lanshan::documents {

class Fwcmpy : public ui::SystemForm {
  Q_OBJECT
 public:
  Fwcmpy(ui::Context& ctx, std::string cls, std::vector<data::SubordinateUnit> departments,
         QWidget* parent = nullptr);

  ui::CodeListEditor* departmentList() const { return department_; }
  ui::CodeListEditor* levelList() const { return level_; }
  QPlainTextEdit* hintPanel() const { return panel_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void confirm();

  std::string cls_;
  std::vector<data::SubordinateUnit> departments_;
  ui::CodeListEditor* department_;
  ui::CodeListEditor* level_;
  QPlainTextEdit* panel_;
  QPushButton* ok_;
};

}  // namespace lanshan::documents
