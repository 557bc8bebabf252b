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

#include "evaluation/result_condition.h"
#include "evaluation/result_navigation.h"
#include "evaluation/result_store.h"
#include "evaluation/shown_result.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QLabel;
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
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }
  QPushButton* quitButton() const { return quit_; }
  QPushButton* auditButton() const { return audit_; }  // null in maintenance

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
  ui::TextEditor* serial_ = nullptr;
  QLabel* total_ = nullptr;
  std::vector<ui::TextEditor*> boxes_;
  ui::OptionEditor* result_ = nullptr;
  ui::TickEditor* audited_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* quit_ = nullptr;
  QPushButton* audit_ = nullptr;
  ui::DraftBinding<ShownResult> binding_{ShownResult::fields()};
};

}  // namespace lanshan::evaluation
