/*
 * Prints the collection form from its shipped table. Both entry points only choose an announcement
 * and a template; print() opens the table, shows the announcement, hands the rows to output_ and
 * closes the table. The output is a report preview unless setOutput() replaces it.
 */
#include "poststructure/datatable_print.h"

#include "data/table_catalogue.h"
#include "poststructure/structure_rules.h"
#include "report/report_runner.h"
#include "ui/context.h"
#include "ui/table_error.h"

namespace lanshan::poststructure {

DataTablePrint::DataTablePrint(ui::Context& ctx, QWidget* parent) : ctx_(ctx), parent_(parent) {
  // The lambda holds `this`, so the object must stay alive and in place as long as this output can
  // be called.
  output_ = [this](const QString& name, const table::Table& rows) {
    report::ReportRunner runner(ctx_.interaction);
    return runner.preview(name, ctx_.places.installation(), rows,
                          report::ReportVariables::programWide(ctx_.state), parent_);
  };
}

bool DataTablePrint::print(const QString& announcement, const QString& templateName) {
  std::optional<table::Table> rows;
  // The table is opened before the announcement, so nobody is asked to ready the printer when it
  // cannot be read.
  if (!ui::guarded(ctx_.interaction, parent_, [&] {
        rows = data::TableCatalogue::open(ctx_.places, ctx_.state.folders,
                                          data::TableCatalogue::kDatatable);
      }))
    return false;
  ctx_.interaction.message(parent_, announcement, QString(), ui::Icon::None, ui::Buttons::Ok);
  // The output works on the open table by reference; its result is kept so that the table can be
  // closed before returning.
  const bool printed = output_(templateName, *rows);
  rows->close();
  return printed;
}

bool DataTablePrint::printBlankForm() {
  return print(QStringLiteral("将要打印《事业单位专业技术人员结构原始数据采集表》，请准备好打印机！"),
               QStringLiteral("STRUCT3A"));
}

bool DataTablePrint::datatable() {
  const bool wide = ctx_.interaction.message(parent_, QStringLiteral("是否使用宽行打印机?"),
                                             QString::fromUtf8(StructureRules::kTitle),
                                             ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes;
  // Any answer other than Yes leads to the narrow template.
  return print(QStringLiteral("将要打印《事业单位专业技术人员结构比例原始数据采集表》，请准备好打印机！"),
               wide ? QStringLiteral("STRUCT3") : QStringLiteral("STRUCT3A"));
}

}  // namespace lanshan::poststructure
