/*
 * Words and shows the stop message for a document number without a date, the flag choosing which
 * date is named. It just reports; the caller records the number and leaves the notice out.
 */
#include "documents/notice_context.h"

#include "text/strings.h"
#include "ui/interaction.h"

namespace lanshan::documents {

QString UndatedNotice::message(std::string_view fileno, bool assessment) {
  return QString::fromStdString("文号" + text::trim(fileno) +
                                (assessment ? "的测试考核日期" : "的评审日期") +
                                "未设定，该文件不能打印！");
}

void UndatedNotice::tell(const NoticeContext& context, std::string_view fileno, bool assessment) {
  context.interaction.message(context.parent, message(fileno, assessment),
                              QString::fromUtf8(kTitle), ui::Icon::Stop, ui::Buttons::Ok);
}

}  // namespace lanshan::documents
