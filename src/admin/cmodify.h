#pragma once
// CMODIFY: the modification of the own unit. It offers the units of the
// installation's present level and rewrites the record of COMPANY.DBF; the
// login state and the main window's title follow at once.
#include <functional>

#include "admin/own_unit_form.h"
#include "text/dates.h"

namespace lanshan::admin {

class Cmodify : public OwnUnitForm {
  Q_OBJECT
 public:
  using TitleSetter = std::function<void(const QString&)>;

  Cmodify(ui::Context& ctx, TitleSetter setTitle, QWidget* parent = nullptr);

  // The day shown in the title (tests fix it; default: the system clock).
  void setToday(std::function<text::Date()> today) { today_ = std::move(today); }

 protected:
  bool save() override;

 private:
  void load();

  TitleSetter setTitle_;
  std::function<text::Date()> today_ = [] { return text::today(); };
};

}  // namespace lanshan::admin
