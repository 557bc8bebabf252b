#pragma once
// The blank raw-data collection form, printed from the shipped
// DATATABLE.DBF of the PRINT folder: the bar "原始数据采集表" prints the
// narrow template STRUCT3A; the program DATATABLE (run by no bar) asks for
// the printer's width first and prints STRUCT3 or STRUCT3A. Both show the
// form in a preview, from which it is printed.
#include <QString>
#include <functional>

class QWidget;

namespace lanshan::table {
class Table;
}
namespace lanshan::ui {
struct Context;
}

namespace lanshan::poststructure {

class DataTablePrint {
 public:
  using Output = std::function<bool(const QString& templateName, const table::Table& rows)>;

  DataTablePrint(ui::Context& ctx, QWidget* parent);
  void setOutput(Output output) { output_ = std::move(output); }

  // The bar's procedure.
  bool printBlankForm();
  // DATATABLE.
  bool datatable();

 private:
  bool print(const QString& announcement, const QString& templateName);

  ui::Context& ctx_;
  QWidget* parent_;
  Output output_;
};

}  // namespace lanshan::poststructure
