#pragma once
// Where a form's printed list goes: the print preview, from which the
// operator prints after the printer dialog (what the operator gets), or a
// PDF file (tests and the pictures of the README read it back). A form
// holds one and runs its template through it.
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "report/report.h"

class QWidget;

namespace lanshan::ui {
class Interaction;
}
namespace lanshan::table {
class Table;
}

namespace lanshan::report {

class ReportOutput {
 public:
  static ReportOutput preview(RenderOptions options = {});
  static ReportOutput pdf(std::filesystem::path file, RenderOptions options = {});
  // The preview first and then, when it is closed, the printer dialog and
  // the printer: for prints that go straight on loaded paper.
  static ReportOutput previewThenPrint(RenderOptions options = {});
  // A PDF file per run: the n-th run writes `stem` + "-n.pdf" (n from 1).
  static ReportOutput pdfSeries(std::filesystem::path stem, RenderOptions options = {});

  // Runs the template NAME of the program folder over the work table; a
  // failure has been shown to the operator when it returns false.
  bool run(ui::Interaction& interaction, const QString& name,
           const std::filesystem::path& programFolder, const table::Table& workTable,
           const ReportVariables& variables, QWidget* parent) const;

  // The templates run, in order (what a test asks of a form).
  const std::vector<QString>& runs() const { return *runs_; }

 private:
  using Run = std::function<bool(ui::Interaction&, const QString&, const std::filesystem::path&,
                                 const table::Table&, const ReportVariables&, QWidget*)>;
  explicit ReportOutput(Run run) : run_(std::move(run)) {}
  Run run_;
  std::shared_ptr<std::vector<QString>> runs_ = std::make_shared<std::vector<QString>>();
};

}  // namespace lanshan::report
