#pragma once
// COMPLIST ("下一级部门(单位)选择"): the choice of the department whose file
// is received when the files of two or more lie at the place. Its rows are
// the departments' names in the order of SUBCOMP.DBF; "确认" and "退出" stay
// disabled until a row is clicked. "确认" takes that row; "退出" takes none,
// and the dispatcher then receives the first department found.
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "ui/system_form.h"

class QListWidget;
class QPushButton;

namespace lanshan::exchange {

class Complist : public ui::SystemForm {
  Q_OBJECT
 public:
  Complist(ui::Context& ctx, const std::vector<QString>& names, QWidget* parent = nullptr);

  // The row (from 0) confirmed by "确认"; nullopt after "退出".
  std::optional<std::size_t> confirmedRow() const { return confirmed_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QListWidget* list_;
  QPushButton* ok_;
  QPushButton* exit_;
  std::optional<std::size_t> clicked_;  // rec_choosed
  std::optional<std::size_t> confirmed_;
};

}  // namespace lanshan::exchange
