#pragma once
// The record navigators' common form: the caption, "序号" with n and "/ "
// followed by the total, the read-only boxes that name the shown
// applicant, the result as two options, "是否已审核" with a read-only tick,
// the buttons "前一位", "后一位" and "退出", and in an audit navigator the
// audit button ("审核确认" / "消除审核"). The stepping, the saving on
// leaving and the audit are ResultNavigation's; this form shows what it
// holds. It has no window-close control: "退出", or "后一位" past the last
// applicant, leaves it.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/navigator_frame.h"
#include "evaluation/result_condition.h"
#include "evaluation/result_navigation.h"
#include "evaluation/result_store.h"
#include "evaluation/shown_result.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class OptionEditor;
class TextEditor;
class TickEditor;
}  // namespace lanshan::ui

namespace lanshan::evaluation {

class ResultNavigator : public ui::SystemForm {
  Q_OBJECT
 public:
  // A box naming the applicant, bound to the field of ShownResult of its
  // name.
  struct Identity {
    const char* name;
    const char* caption;
    int bytes;
  };
  struct Design {
    const char* formName;
    const char* title;
    const ResultRule* rule;
    ResultNavigation::Role role;
    ApplicantOrder order;
    const char* resultCaption;  // "测试结果", "结论"
    std::vector<Identity> identity;
  };

  ResultNavigator(ui::Context& ctx, const Design& design, const ResultCondition& condition,
                  std::uint32_t total, QWidget* parent = nullptr);
  ~ResultNavigator() override;

  const ResultNavigation& navigation() const { return *navigation_; }
  ui::OptionEditor& result() const { return *result_; }
  QPushButton* previousButton() const { return frame_.previous; }
  QPushButton* nextButton() const { return frame_.next; }
  QPushButton* quitButton() const { return frame_.quit; }
  QPushButton* auditButton() const { return frame_.audit; }  // null in maintenance

 private:
  void build();
  void showApplicant();
  void forward();
  void back();
  void quit();
  void toggleAudit();
  // Hands the option the operator chose to the navigation.
  void readChoice();
  bool showsSpecialty() const;
  // Runs a step of the navigation; a table that cannot be read or written
  // is reported and closes the form.
  template <class Step>
  void step(Step&& work);

  Design design_;
  ResultStore store_;
  std::unique_ptr<ResultNavigation> navigation_;
  NavigatorFrame frame_;
  std::vector<ui::TextEditor*> boxes_;
  ui::OptionEditor* result_ = nullptr;
  ui::TickEditor* audited_ = nullptr;
  ui::DraftBinding<ShownResult> binding_{ShownResult::fields()};
};

}  // namespace lanshan::evaluation
