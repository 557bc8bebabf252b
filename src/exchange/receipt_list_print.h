#pragma once
// The print of the operator's receipt list with the template DETAIL-1: the
// list table's rows in table order and the variables departname, printnum,
// level01, level02 and level03, printed after the printer dialog.
#include <QString>
#include <filesystem>
#include <string>

#include "data/login_state.h"
#include "platform/places.h"
#include "report/report_variables.h"

class QPrinter;
class QWidget;

namespace lanshan::ui {
class Interaction;
}
namespace lanshan::table {
class Table;
}

namespace lanshan::exchange {

inline constexpr const char* kReceiptListTemplate = "DETAIL-1";

class ReceiptListPrint {
 public:
  ReceiptListPrint(const platform::Places& places, const data::LoginState& state);

  // The NAME of the department of SUBCOMP.DBF whose code is the sender's;
  // empty for "NONE" or a code the table lacks.
  std::string departmentOfSender(const std::string& sender) const;
  // For the reprint: the department whose code is the first 3 characters
  // of mycompcode followed by the first 3 of the first applicant number in
  // the list; empty when nobody in it is numbered or the table lacks it.
  std::string departmentOfList(const table::Table& list) const;

  // printnum and level01 to level03 counted over the list, with departname
  // and the program-wide variables.
  report::ReportVariables variables(const table::Table& list,
                                    const std::string& departname) const;

  // Prints the list; false when the printer dialog is cancelled or the
  // print failed (the operator has been told).
  bool print(ui::Interaction& interaction, const table::Table& list,
             const report::ReportVariables& variables, QWidget* parent,
             QPrinter* printer = nullptr) const;

 private:
  const platform::Places& places_;
  const data::LoginState& state_;
};

}  // namespace lanshan::exchange
