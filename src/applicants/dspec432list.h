#pragma once
// DSPEC432LIST: one course of the secondary-vocational course list
// (specialty 432). Both buttons stay disabled until a row is clicked; "确认"
// gives the course's name (dspec432_token, shown in the caller's specialty
// name box) and its code-and-name row (dspec432_token1, which the caller
// copies into dspec_1); "退出" gives nothing, so the caller keeps what it had.
#include <optional>
#include <string>
#include <vector>

#include "applicants/modal_picker.h"
#include "ui/context.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace lanshan::applicants {

class Dspec432List : public ModalPicker {
  Q_OBJECT
 public:
  // One record of 2021中职专业表.DBF: CODE1 and NAME as stored (untrimmed).
  struct Course {
    std::string code1;
    std::string name;
  };
  struct Choice {
    std::string token;   // NAME
    std::string token1;  // CODE1 followed at once by NAME
  };

  Dspec432List(ui::Context& ctx, std::vector<Course> courses, QWidget* parent = nullptr);

  // The confirmed choice; nullopt while none, and after "退出".
  const std::optional<Choice>& chosen() const { return chosen_; }

  // Opens the list modally. On "确认" sets both results and returns true; on
  // "退出" leaves them as they were and returns false.
  static bool choose(ui::Context& ctx, std::vector<Course> courses, std::string& token,
                     std::string& token1, QWidget* parent = nullptr);

 private:
  void rowClicked(QListWidgetItem* item);
  void confirm();

  ui::Context& ctx_;
  std::vector<Course> courses_;
  QListWidget* list_;
  QPushButton* confirm_;
  QPushButton* quit_;
  int recChoosed_ = -1;  // the clicked row; none on opening
  std::optional<Choice> chosen_;
};

}  // namespace lanshan::applicants
