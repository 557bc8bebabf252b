#pragma once
// What FWLIST and TOPRN share: the persons awaiting a document in a
// multi-select list, "确定" and "退出" beneath. "确定" with a person chosen
// runs the form's issue (a table that cannot be read or written, or an
// installation busy elsewhere, is told) and the list closes; "退出" leaves
// it rejected.
#include <QString>
#include <vector>

#include "ui/multi_select_list.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::documents {

class DocumentChoiceForm : public ui::SystemForm {
  Q_OBJECT
 public:
  ui::MultiSelectList* selection() const { return list_; }
  QPushButton* confirmButton() const { return ok_; }

 protected:
  using SystemForm::SystemForm;
  // The list, the buttons and the frame; once, after the form has loaded
  // its persons.
  void build(const ui::MultiSelectList::Member& member, const std::vector<QString>& rows);
  virtual void issue() = 0;

 private:
  void confirm();

  ui::MultiSelectList* list_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::documents
