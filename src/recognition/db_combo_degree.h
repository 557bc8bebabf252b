#pragma once
// DB_COMBO in its mode "DEGREE": the condition dialog of the recognised-
// person print list. The operator may choose a recognition level (from
// DGLEVEL.DBF) and then a series of it (from DGGRP.DBF: level 1 offers the
// series beginning "0", level 2 "1", level 3 "2", level 4 "3", any other
// level none); "确认" fills DEGREE.DBF through DegreePrintRows and opens
// PRNOUT on the recognised persons' road. The dialog stays open for a
// further choice until "退出".
#include <array>
#include <functional>

#include "data/code_list.h"
#include "report/report_variables.h"
#include "ui/condition_dialog.h"

namespace lanshan::recognition {

class DbComboDegree : public ui::ConditionDialog {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "系统提示";

  // What opens PRNOUT with the level and series names; tests put another.
  using OpenPrint = std::function<void(const report::ReportVariables& names)>;

  DbComboDegree(ui::Context& ctx, QWidget* parent = nullptr);
  void setOpenPrint(OpenPrint open) { openPrint_ = std::move(open); }

 protected:
  void confirmed() override;

 private:
  void loadLists();
  const data::CodeList& seriesOf(const std::string& level) const;

  data::CodeList levels_;
  std::array<data::CodeList, 4> series_;  // by the first character "0" to "3"
  data::CodeList none_;
  OpenPrint openPrint_;
};

}  // namespace lanshan::recognition
