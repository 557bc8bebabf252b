#pragma once
// ZSNO: prints the junior certificates of a range of certificate serials
// of the counter's year, or their roster. "确认" prints the certificates
// once per opening; "查看名册" prints the roster as often as asked.
#include <QWidget>
#include <string>

#include "documents/zsno_entry.h"
#include "report/report_output.h"
#include "text/dates.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QLabel;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::documents {

class Zsno : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kNone = "系统内暂无初级下文人员证书可打印！";
  static constexpr const char* kCertificates = "ZC_ZS";
  static constexpr const char* kRoster = "ZC_ZSMC2011";

  Zsno(ui::Context& ctx, QWidget* parent = nullptr);

  // The bar "初级资格证书": every modeless form that holds tables leaves
  // first; an empty certificate counter refuses; then the form.
  static void openFromMenu(ui::Context& ctx, QWidget* parent);

  void setOutput(report::ReportOutput output) { output_ = std::move(output); }
  const report::ReportOutput& output() const { return output_; }
  void setToday(const text::Date& today) { today_ = today; }

  ui::TextEditor* firstField() const { return first_; }
  ui::TextEditor* lastField() const { return last_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* rosterButton() const { return roster_; }

 private:
  void print(bool roster);

  ui::Context& ctx_;
  std::string counter_;
  text::Date today_;
  ui::TextEditor* first_;
  ui::TextEditor* last_;
  QPushButton* ok_;
  QPushButton* roster_;
  report::ReportOutput output_ = report::ReportOutput::preview();
  ui::DraftBinding<ZsnoEntry> binding_{ZsnoEntry::fields()};
};

}  // namespace lanshan::documents
