#pragma once
// DGDELETE: the small confirmation of deleting one record, caption "Form1".
// It asks "真要删除<name>的记录吗？" over the record it is given (the current
// record of a table its caller holds), with "否" chosen at the start; on
// "确    定" with "是" chosen it sets that record's delete mark and reports
// the deletion (DELTOKEN). No bar or form opens it.
#include <cstdint>

#include "table/table.h"
#include "ui/system_form.h"

class QRadioButton;

namespace lanshan::recognition {

class Dgdelete : public ui::SystemForm {
  Q_OBJECT
 public:
  Dgdelete(ui::Context& ctx, table::Table& table, std::uint32_t recno, QWidget* parent = nullptr);

  // DELTOKEN: the record was marked.
  bool deleted() const { return deleted_; }

 private:
  void confirm();

  table::Table& table_;
  std::uint32_t recno_;
  bool deleted_ = false;
  QRadioButton* yes_ = nullptr;
};

}  // namespace lanshan::recognition
