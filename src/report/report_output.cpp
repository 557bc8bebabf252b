#include "report/report_output.h"

#include <utility>

#include "report/report_runner.h"

namespace lanshan::report {

ReportOutput ReportOutput::preview(RenderOptions options) {
  return ReportOutput([options](ui::Interaction& ui, const QString& name,
                                const std::filesystem::path& folder, const table::Table& t,
                                const ReportVariables& vars, QWidget* parent) {
    return ReportRunner(ui, options).preview(name, folder, t, vars, parent);
  });
}

ReportOutput ReportOutput::pdf(std::filesystem::path file, RenderOptions options) {
  return ReportOutput(
      [file = std::move(file), options](ui::Interaction& ui, const QString& name,
                                        const std::filesystem::path& folder, const table::Table& t,
                                        const ReportVariables& vars, QWidget* parent) {
        return ReportRunner(ui, options).toPdf(name, folder, t, vars, file, parent);
      });
}

bool ReportOutput::run(ui::Interaction& interaction, const QString& name,
                       const std::filesystem::path& programFolder, const table::Table& workTable,
                       const ReportVariables& variables, QWidget* parent) const {
  runs_->push_back(name);
  return run_(interaction, name, programFolder, workTable, variables, parent);
}

}  // namespace lanshan::report
