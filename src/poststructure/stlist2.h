#pragma once
// STLIST2 ("尚未录入结构比例数据的单位列表"): the units without data that the
// report would leave out, and the question whether to report all the
// same: "是" goes on, "否" stops.
#include <vector>

#include "poststructure/structure_report.h"
#include "ui/system_form.h"

namespace lanshan::poststructure {

class Stlist2 : public ui::SystemForm {
  Q_OBJECT
 public:
  Stlist2(ui::Context& ctx, const std::vector<NamedUnit>& units, QWidget* parent = nullptr);
  bool reportAnyway() const { return yes_; }

 private:
  bool yes_ = false;
};

}  // namespace lanshan::poststructure
