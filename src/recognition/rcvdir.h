#pragma once
// RCVDIR ("上报数据文件路径选择"): where the recognition report of a
// department below lies, drive A or the EMAIL folder. "确定" checks the file
// there (present, holding persons, readable) and, at a top-level
// installation, asks before taking persons a top-level unit reported; on
// acceptance the form closes with the file's path. "取消" closes it with
// none. The help topic is "999" while it is open.
#include <filesystem>
#include <optional>

#include "ui/system_form.h"

class QLabel;
class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::recognition {

class Rcvdir : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Rcvdir(ui::Context& ctx, QWidget* parent = nullptr);
  // The accepted file; nullopt after "取消".
  const std::optional<std::filesystem::path>& chosen() const { return chosen_; }

 private:
  void confirm();
  void complain(const char* text);

  ui::PlaceChoice* place_;
  QLabel* text_;
  QPushButton* ok_;
  std::optional<std::filesystem::path> chosen_;
};

}  // namespace lanshan::recognition
