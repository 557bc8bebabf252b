#pragma once
// STLIST1 ("下属单位列表"): the choice of the unit whose annual report is
// printed. "确  定" (enabled while a line is selected) takes the line;
// "放  弃" takes none.
#include <optional>
#include <vector>

#include "poststructure/structure_report.h"
#include "ui/system_form.h"

class QTreeWidget;

namespace lanshan::poststructure {

class Stlist1 : public ui::SystemForm {
  Q_OBJECT
 public:
  Stlist1(ui::Context& ctx, const std::vector<NamedUnit>& lines, QWidget* parent = nullptr);
  // stcompcode and stcompname; nullopt after "放  弃".
  const std::optional<NamedUnit>& chosen() const { return chosen_; }
  QTreeWidget* list() const { return list_; }

 private:
  std::vector<NamedUnit> lines_;
  std::optional<NamedUnit> chosen_;
  QTreeWidget* list_;
};

}  // namespace lanshan::poststructure
