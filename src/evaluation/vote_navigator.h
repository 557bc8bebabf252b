#pragma once
// The vote navigators' common form: the caption, "序号" with n and "/ "
// followed by the total, the bag number, name, exceptional review and
// ability test of the shown applicant, "是否已审核" with a read-only tick,
// the four counts ("评委会总人数", "赞成人数", "反对人数", "弃权人数"), the
// buttons "前一位", "后一位" and "退出", and in the audit the vote result
// "评审结论" and the audit button ("审核确认" / "消除审核"). Maintenance
// takes the counts in two-digit boxes unless the vote is audited; the
// audit shows them read-only. The stepping, the check of the counts and
// the saving are VoteNavigation's. The form has no window-close control.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "evaluation/navigator_frame.h"
#include "evaluation/result_condition.h"
#include "evaluation/result_store.h"
#include "evaluation/shown_vote.h"
#include "evaluation/vote_navigation.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class TextEditor;
class TickEditor;
}  // namespace lanshan::ui

namespace lanshan::evaluation {

class VoteNavigator : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kWrongCounts = "票数输入不正确！";

  VoteNavigator(ui::Context& ctx, const char* formName, const char* title,
                VoteNavigation::Role role, const ResultCondition& condition, std::uint32_t total,
                QWidget* parent = nullptr);
  ~VoteNavigator() override;

  const VoteNavigation& navigation() const { return *navigation_; }
  ui::TextEditor& countBox(std::size_t index) const { return *counts_[index]; }
  QPushButton* previousButton() const { return frame_.previous; }
  QPushButton* nextButton() const { return frame_.next; }
  QPushButton* quitButton() const { return frame_.quit; }
  QPushButton* auditButton() const { return frame_.audit; }  // null in maintenance

 private:
  void build();
  void showApplicant();
  // Runs a step; a refusal tells the operator, a table that cannot be read
  // or written is reported and closes the form.
  template <class Step>
  void step(Step&& work);

  ResultStore store_;
  std::unique_ptr<VoteNavigation> navigation_;
  NavigatorFrame frame_;
  std::array<ui::TextEditor*, 4> counts_{};
  ui::TickEditor* audited_ = nullptr;
  ui::DraftBinding<ShownVote> binding_{ShownVote::fields()};
};

}  // namespace lanshan::evaluation
