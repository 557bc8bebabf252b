#pragma once
// CINPUT: the first-run entry of the own unit, chosen from COMPNAME.DBF.
// On "确认" with every check passed it appends the one record of
// COMPANY.DBF; "取消" leaves the table empty.
#include <QString>

#include "admin/own_unit_form.h"

namespace lanshan::admin {

class Cinput : public OwnUnitForm {
  Q_OBJECT
 public:
  // `mode` is what the login passes ("1"); the form does not depend on it.
  Cinput(ui::Context& ctx, QString mode, QWidget* parent = nullptr);

 protected:
  bool save() override;

 private:
  QString mode_;
};

}  // namespace lanshan::admin
