#pragma once
// PRZS1: the older form that numbers and prints senior and intermediate
// certificates unit by unit. No bar opens it. The operator picks the
// level ("打印高级证书", "打印中级证书") and a unit, and "选 定" numbers the
// unit's applicants of that level and prints their certificates.
#include <QWidget>
#include <optional>

#include "documents/przs1_numbering.h"
#include "report/report_output.h"
#include "text/dates.h"
#include "ui/context.h"
#include "ui/system_form.h"

class QListWidget;
class QPushButton;

namespace lanshan::documents {

class Przs1 : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kTitle = "系统提示";
  static constexpr const char* kTemplate = "ZC_ZS";

  explicit Przs1(ui::Context& ctx, QWidget* parent = nullptr);

  void setOutput(report::ReportOutput output) { output_ = std::move(output); }
  const report::ReportOutput& output() const { return output_; }
  void setToday(const text::Date& today) { today_ = today; }

  QListWidget* units() const { return units_; }
  QListWidget* numbered() const { return numbered_; }
  QPushButton* seniorButton() const { return senior_; }
  QPushButton* intermediateButton() const { return intermediate_; }
  QPushButton* chooseButton() const { return choose_; }

 private:
  void chooseLevel(Przs1Numbering::Level level);
  void enableChoice();
  void run();
  void showUnits(bool afterRun);
  void showNumbered();

  ui::Context& ctx_;
  Przs1Numbering numbering_;
  text::Date today_;
  std::optional<Przs1Numbering::Level> level_;
  std::vector<std::pair<std::string, std::string>> unitRows_;
  QListWidget* units_;
  QListWidget* numbered_;
  QPushButton* senior_;
  QPushButton* intermediate_;
  QPushButton* choose_;
  report::ReportOutput output_ = report::ReportOutput::preview();
};

}  // namespace lanshan::documents
