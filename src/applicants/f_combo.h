#pragma once
// F_COMBO: the applicant condition dialog. A bar opens it with a mode word;
// the operator may set any of name, work unit, level, committee, specialty
// and application type, each optional, and "确认" makes of them, with the
// numbered or unnumbered test of the mode, the applicant condition that the
// person list PCHOICE or the print choice PRNOUT applies (the selection
// road, applicant_selection.h, opens that form once the dialog has gone).
// The level and committee lists are the condition-dialog family's; this
// form adds its boxes, the specialties of the chosen committee and the
// application types.
#include <optional>
#include <string>
#include <vector>

#include "applicants/applicant_mode.h"
#include "applicants/f_combo_data.h"
#include "data/applicant_condition.h"
#include "ui/condition_dialog.h"

namespace lanshan::ui {
class CodeListEditor;
class TextEditor;
}  // namespace lanshan::ui

namespace lanshan::applicants {

class Fcombo : public ui::ConditionDialog {
  Q_OBJECT
 public:
  static constexpr const char* kNoCommittee = "评委会没有选择，请先选择！";
  static constexpr const char* kSpecialtyGuidance = "评委会选毕！";
  // The typed work unit: eleven Chinese characters.
  static constexpr int kCompanyBytes = 22;

  Fcombo(ui::Context& ctx, const std::string& mode, QWidget* parent = nullptr);

  const ApplicantMode& mode() const { return mode_; }
  // The condition made by "确认"; nullopt after "退出".
  const std::optional<data::ApplicantCondition>& condition() const { return condition_; }

  // The junior sub-committees of the initial committee chosen (for the
  // specialty list).
  const std::vector<std::string>& members() const { return members_; }

 protected:
  void levelEntered() override;
  void levelLeft() override;
  void committeeEntered() override;
  void committeeLeft() override;
  void confirmed() override;

 private:
  void build();
  void enterSpecialty();
  void clearSpecialty();
  void clearClass();

  ApplicantMode mode_;
  FcomboData data_;
  FcomboLists lists_;
  std::vector<std::string> members_;
  ui::TextEditor* name_;
  ui::TextEditor* company_;
  ui::CodeListEditor* dspec_;
  ui::CodeListEditor* class_;
  std::string dspeccode_;
  std::string classcode_;
  bool specialtiesOffered_ = false;
  std::optional<data::ApplicantCondition> condition_;
};

}  // namespace lanshan::applicants
