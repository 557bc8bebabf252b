#pragma once
// What the notice programs work with: the installation's places and folder
// settings, the using unit's code, and the interaction service through
// which a notice that cannot be dated is reported.
#include <QString>
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

class QWidget;

namespace lanshan::ui {
class Interaction;
}

namespace lanshan::documents {

struct NoticeContext {
  const platform::Places& places;
  const data::FolderSettings& folders;
  std::string mycompcode;
  ui::Interaction& interaction;
  QWidget* parent = nullptr;
};

struct NoticeRunResult {
  bool ok = true;                    // false: a table failed and the operator was told
  int notices = 0;                   // notices composed and laid out
  std::vector<std::string> undated;  // document numbers left out for a missing date
};

struct UndatedNotice {
  static constexpr const char* kTitle = "系统提示";
  // "文号" + number + "的评审日期未设定，该文件不能打印！" for an evaluation or a
  // recognition notice, "的测试考核日期…" for a test-and-assessment notice.
  static QString message(std::string_view fileno, bool assessment);
  // Shows the message; the run goes on with the next number.
  static void tell(const NoticeContext& context, std::string_view fileno, bool assessment);
};

}  // namespace lanshan::documents
