#pragma once
// CMTCHOICE ("评委委员选择"): the members of one committee's panel, in
// table order (member code, four blanks, name). In the modification mode
// "继续" opens CMTMODIFY2 beside the list for the chosen member; in the
// deletion mode "删 除" deletes the chosen member after the question and
// builds the list again from the table as it then stands.
#include <string>
#include <vector>

#include "evaluation/member_store.h"
#include "ui/system_form.h"

class QListWidget;
class QPushButton;

namespace lanshan::evaluation {

class Cmtmodify2;

class Cmtchoice : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kQuestion =
      "在进行删除操作时，请确认没有其它用户正在使用评委表！\n确认是否删除该评委委员？";
  static constexpr const char* kDone = "删除完成";

  Cmtchoice(ui::Context& ctx, bool deleting, std::string committee, std::string level,
            QWidget* parent = nullptr);

  // The member chosen in the list; empty while none is.
  const std::string& chosenCode() const { return thepercode_; }
  const std::vector<MemberRow>& rows() const { return rows_; }
  QListWidget* list() const { return list_; }
  QPushButton* actionButton() const { return action_; }
  // The modification form opened last from this list, while it is open.
  Cmtmodify2* modification() const;

 private:
  void rebuild();
  void choose();
  void act();
  void modify();
  void remove();
  void quit();

  bool deleting_;
  std::string committee_;
  std::string level_;
  MemberStore store_;
  std::vector<MemberRow> rows_;
  std::string thepercode_;
  QListWidget* list_;
  QPushButton* action_;
  QPushButton* quit_;
};

}  // namespace lanshan::evaluation
