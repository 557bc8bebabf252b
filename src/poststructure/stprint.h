#pragma once
// STPRINT: the annual report forms of the post structure. Asks for the
// printer's width, finds the records under the using unit (in code order),
// lets the operator choose the unit in STLIST1 unless the using unit has
// a record of its own, sums the records under the chosen unit by funding
// kind and prints form 1 and form 2 for each kind and for their
// combination, as far as there are figures to print. Every sum is tested
// against the width it is printed in before anything prints.
#include <QString>
#include <functional>

#include "report/report_variables.h"
#include "report/row_source.h"

class QWidget;

namespace lanshan::ui {
struct Context;
}

namespace lanshan::poststructure {

class Stprint {
 public:
  static constexpr const char* kNoData =
      "系统中没有聘任人员(结构比例)数据可打印，请先录入或接收相关数据！";
  // What prints one form: by default its preview, from which the operator
  // prints after the printer dialog. False when it could not.
  using Output = std::function<bool(const QString& templateName, const report::RowSource& rows,
                                    const report::ReportVariables& variables)>;

  Stprint(ui::Context& ctx, QWidget* parent);
  void run();
  void setOutput(Output output) { output_ = std::move(output); }

 private:
  ui::Context& ctx_;
  QWidget* parent_;
  Output output_;
};

}  // namespace lanshan::poststructure
