#include <QPixmap>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "text/gbk.h"
#include "text/strings.h"

// The applicant's photo from the photo library: looked up when the name or
// the ID is left (the form then covers the screen) and when the
// modification opens, with the message when there is none.
namespace lanshan::applicants {
using namespace applicant_form_internal;

void ApplicantForm::showPhotoAtOpening() {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  const auto photo = data_.photo(id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    return;
  }
  // The three lines of the photo message stay in the panel on opening.
  say(photoMessage(false));
  fields().holdPanel();
}

void ApplicantForm::photoLookup(bool afterName) {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  if (text::gbkWidth(name) < 4 || id.size() != 18) return;
  const auto photo = data_.photo(id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    ui::coverScreen(this);
    return;
  }
  w_->photo->clear();
  context().interaction.stop(this, photoMessage(afterName), q(kSystemInfo));
}

QString ApplicantForm::photoMessage(bool afterName) const {
  QStringList lines{
      q("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！"),
      q("  电子照片规格为彩色登记照1张，尺寸为358*441，格式为JPG，")};
  if (mode_ == Mode::Modify) {
    lines << q("  电子照片命名规则为本人身份证号+本人姓名，例如： 420106198001011234张三.JPG ");
    return lines.join(QLatin1Char('\n'));
  }
  lines << q("  电子照片命名规则为本人身份证号+本人姓名，例如： 420106198001011234张三.JPG ");
  lines << (afterName ? q("    请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况。")
                      : q("  请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况 "));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace lanshan::applicants
