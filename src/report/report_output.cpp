/*
 * Turns each kind of destination into a stored function that builds a ReportRunner when it is
 * called, so a form runs its template without knowing where the result goes. The options and file
 * names are captured by value and outlive the call that made the object.
 */
#include "report/report_output.h"

#include <memory>
#include <string>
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

ReportOutput ReportOutput::previewThenPrint(RenderOptions options) {
  return ReportOutput([options](ui::Interaction& ui, const QString& name,
                                const std::filesystem::path& folder, const table::Table& t,
                                const ReportVariables& vars, QWidget* parent) {
    ReportRunner runner(ui, options);
    // The printer dialog comes up only if the preview succeeded; closing the preview without
    // printing counts as success.
    return runner.preview(name, folder, t, vars, parent) &&
           runner.print(name, folder, t, vars, parent);
  });
}

ReportOutput ReportOutput::pdfSeries(std::filesystem::path stem, RenderOptions options) {
  // The counter is shared, so copies of this object continue one numbering instead of overwriting
  // each other's files.
  auto count = std::make_shared<int>(0);
  return ReportOutput([stem = std::move(stem), options, count](
                          ui::Interaction& ui, const QString& name,
                          const std::filesystem::path& folder, const table::Table& t,
                          const ReportVariables& vars, QWidget* parent) {
    std::filesystem::path file = stem;
    // The number is taken before the file is written, so a failed run uses one up too. The third
    // run with the stem "out/list" writes "out/list-3.pdf".
    file += "-" + std::to_string(++*count) + ".pdf";
    return ReportRunner(ui, options).toPdf(name, folder, t, vars, file, parent);
  });
}

bool ReportOutput::run(ui::Interaction& interaction, const QString& name,
                       const std::filesystem::path& programFolder, const table::Table& workTable,
                       const ReportVariables& variables, QWidget* parent) const {
  // Recorded before the run, so failed and cancelled runs are listed as well. The list is shared
  // between copies, which also lets this const method add to it.
  runs_->push_back(name);
  return run_(interaction, name, programFolder, workTable, variables, parent);
}

}  // namespace lanshan::report
