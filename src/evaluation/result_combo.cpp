/*
 * Turns a confirmed level and committee into a ResultChoice and carries a member's printing from
 * the filled work table to the report. confirmed() hands the choice to the subclass's act(), which
 * can go on to navigate(), printFilled() or previewFilled(). The last two differ only in the
 * output callback they pass to fillAndRun(), which keeps the order of filling, refusing and
 * reopening the table. The lists read in the constructor serve twice: they feed the two list boxes
 * and later give the names that are printed.
 */
#include "evaluation/result_combo.h"

#include <QPushButton>
#include <optional>

#include "data/table_catalogue.h"
#include "report/report_runner.h"
#include "report/report_variables.h"
#include "table/table.h"
#include "ui/code_list_editor.h"
#include "ui/table_error.h"

namespace lanshan::evaluation {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::SystemForm::Options options(const ResultDialogMode& mode) {
  return {mode.formName(), QString::fromStdString(mode.caption()), {}};
}

}  // namespace

ResultCombo::ResultCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent)
    : ConditionDialog(ctx, options(mode), {}, parent),
      mode_(mode),
      store_(ctx.places, ctx.state.folders) {
  // When the load throws a guarded error, lists_ keeps its empty defaults and construction still
  // goes on to the end; setLoaded() receives the outcome.
  setLoaded(ui::guarded(ctx.interaction, this,
                        [&] { lists_ = ResultDialogLists::load(ctx.places, ctx.state.folders); }));
  if (mode.juniorOnly()) {
    // The single row is built here, with the column width taken from the loaded levels. The
    // printed name does not come from this row: confirmed() looks "03" up in lists_.levels.
    data::CodeList junior;
    junior.add("03", "初级");
    junior.setNameWidth(lists_.levels.nameWidth());
    setLevels(junior);
  } else {
    setLevels(lists_.levels);
  }
  // Hands out references into lists_, which is a member, so they stay valid as long as the form
  // does.
  setCommittees([this](const std::string& level) -> const data::CodeList& {
    return lists_.committeesOf(level);
  });
  addLevelRows();
  finishLayout();
  ui::FieldFocus::tabOrder({&levelList(), &committeeList(), static_cast<QWidget*>(confirmButton()),
                            static_cast<QWidget*>(quitButton())});
  levelList().setFocus();
}

void ResultCombo::confirmed() {
  if (levelCode().empty() || committeeCode().empty()) {
    context().interaction.stop(this, q(kIncomplete), q(kTitle));
    return;
  }
  ResultChoice choice;
  choice.condition = mode_.condition(levelCode(), committeeCode());
  choice.levelname = mode_.printedLevel(lists_.levelName(levelCode()));
  choice.specgrpname = lists_.committeeName(committeeCode());
  act(choice);
}

void ResultCombo::tellNobody() {
  context().interaction.stop(this, QString::fromStdString(mode_.nobodyMessage(levelCode())),
                             QString::fromStdString(mode_.nobodyTitle()));
}

void ResultCombo::printFilled(const ResultChoice& choice, const QString& templateName,
                              const std::filesystem::path& workTable, const char* workTableName,
                              const std::function<ListFill()>& fill) {
  // The callback may capture by reference because fillAndRun() calls it before returning.
  fillAndRun(choice, workTable, workTableName, fill,
             [&](const table::Table& rows, const report::ReportVariables& vars) {
               report::ReportRunner runner(context().interaction);
               runner.print(templateName, context().places.installation(), rows, vars, this,
                            printer_);
             });
}

void ResultCombo::previewFilled(const ResultChoice& choice, const QString& templateName,
                                const std::filesystem::path& workTable, const char* workTableName,
                                const std::function<ListFill()>& fill) {
  fillAndRun(choice, workTable, workTableName, fill,
             [&](const table::Table& rows, const report::ReportVariables& vars) {
               preview_.run(context().interaction, templateName, context().places.installation(),
                            rows, vars, this);
             });
}

void ResultCombo::fillAndRun(const ResultChoice& choice, const std::filesystem::path& workTable,
                             const char* workTableName, const std::function<ListFill()>& fill,
                             const Output& output) {
  ListFill filled;
  // The fill comes first because its result decides the rest: an error, Nobody and Busy each
  // return before a report variable is set or the work table is opened for reading.
  if (!ui::guarded(context().interaction, this, [&] { filled = fill(); })) return;
  if (filled.kind == ListFill::Kind::Nobody) return tellNobody();
  if (filled.kind == ListFill::Kind::Busy) {
    context().interaction.stop(
        this, QString::fromStdString(ResultLists::busyMessage(workTableName)), q(kTitle));
    return;
  }
  auto vars = report::ReportVariables::programWide(context().state);
  vars.set(QStringLiteral("levelname"), QString::fromStdString(choice.levelname));
  vars.set(QStringLiteral("specgrpname"), QString::fromStdString(choice.specgrpname));
  vars.set(QStringLiteral("TOTALNUM"), static_cast<long long>(filled.rows));
  // Optional because the table can be opened only inside the guarded call, once the fill has
  // written its rows; on failure it stays empty and the return below keeps *rows from being used.
  std::optional<table::Table> rows;
  if (!ui::guarded(context().interaction, this,
                   [&] { rows.emplace(data::TableCatalogue::openFile(workTable)); }))
    return;
  output(*rows, vars);
}

}  // namespace lanshan::evaluation
