#pragma once
// PRNOUT: the print choice, a member of the multi-select list family. The
// operator picks persons from a list and "确定" prints the picked ones
// once, as a print preview from which the operator prints; afterwards the
// window can only be left.
//
// Two roads: the applicant lists (the condition of F_COMBO and the mode
// "PRINT1", by unit then level, or "PRINT2", by level then specialty; the
// rows go to PERBASE0.DBF and the template NOCODE, or NOCODE1 for a wide
// printer, prints them with TOTALNUM), and the recognised persons (the rows
// of DEGREE.DBF that the condition dialog of the recognised persons
// filled; the rows not chosen are cut, the rest sorted on EDATE into
// DEGREE1.DBF, which the template DEGREE prints). A chosen row that no
// longer holds the person it showed is refused with a word and the list is
// listed again.
#include <optional>
#include <string>
#include <vector>

#include "applicants/print_choice_store.h"
#include "data/applicant_condition.h"
#include "report/report_output.h"
#include "report/report_variables.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class MultiSelectList;
}

namespace lanshan::applicants {

// What PRNOUT is opened with.
struct PrnoutRoad {
  // The applicant lists: the condition and "PRINT1" or "PRINT2".
  static PrnoutRoad applicants(data::ApplicantCondition condition, std::string mode);
  // The recognised persons ("DEGREE", "PRN"), with the names the condition
  // dialog chose (LEVELNAME, SPECGRPNAME) for the template's heading.
  static PrnoutRoad recognised(report::ReportVariables names = {});

  std::optional<data::ApplicantCondition> condition;  // none: the recognised persons
  std::string mode;
  report::ReportVariables variables;
};

class Prnout : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kWidePrinter = "是否使用宽行打印机?";
  static constexpr const char* kStale =
      "所选人员的数据已被删除或改变，人员列表已重新列出，请重新选择！";
  static constexpr const char* kBusy = "其他用户正在打印人员名单，请稍后再打印！";

  Prnout(ui::Context& ctx, PrnoutRoad road, QWidget* parent = nullptr);

  // The preview unless a caller sets another (tests print to PDF).
  void setOutput(report::ReportOutput output) { output_ = std::move(output); }
  const report::ReportOutput& output() const { return output_; }

  ui::MultiSelectList& choice() const { return *choice_; }
  QPushButton* confirmButton() const { return ok_; }
  const std::vector<PrintCandidate>& candidates() const { return candidates_; }

 private:
  void list();
  void confirm();
  bool printApplicants(const PrintChoiceStore::Outcome& filled);
  bool printRecognised(const PrintChoiceStore::Outcome& cut);
  void thaw();

  PrnoutRoad road_;
  PrintChoiceStore store_;
  report::ReportOutput output_ = report::ReportOutput::preview();
  std::vector<PrintCandidate> candidates_;
  ui::MultiSelectList* choice_;
  QPushButton* ok_;
};

}  // namespace lanshan::applicants
