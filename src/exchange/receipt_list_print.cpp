/*
 * Prepares and prints an open receipt list. The department's name comes from the sender after an
 * audit, or from the applicant numbers in the list for a reprint, when no sender is known.
 * variables() joins that name to the counts over the rows, and print() passes them with the table
 * to the report runner. The caller keeps the table open throughout.
 */
#include "exchange/receipt_list_print.h"

#include "data/code_names.h"
#include "data/table_catalogue.h"
#include "exchange/receipt_numbering.h"
#include "report/report_runner.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

// The NAME of the SUBCOMP.DBF row of that code, compared exactly.
std::string departmentNamed(const table::Table& subcomp, const std::string& code) {
  // Returns before the search, so that a blank code cannot match a department row whose own code
  // is blank.
  if (text::trim(code).empty()) return {};
  std::string name;
  // Returning false ends the walk, so the first row with the code decides; without one the name
  // stays empty.
  subcomp.forEachWhile([&](const table::Record& r) {
    if (!text::sameIdentity(r.text("CODE"), code)) return true;
    name = text::trim(r.text("NAME"));
    return false;
  });
  return name;
}

}  // namespace

ReceiptListPrint::ReceiptListPrint(const platform::Places& places, const data::LoginState& state)
    : places_(places), state_(state) {}

std::string ReceiptListPrint::departmentOfSender(const std::string& sender) const {
  // Tested before SUBCOMP.DBF is opened, so a file without a sending department does not need that
  // table.
  if (text::trim(sender) == kSenderNone) return {};
  const auto subcomp =
      data::TableCatalogue::open(places_, state_.folders, data::TableCatalogue::kSubcomp);
  return departmentNamed(subcomp, sender);
}

std::string ReceiptListPrint::departmentOfList(const table::Table& list) const {
  std::string own;
  // Rows without a number are passed over, and the first numbered one speaks for the whole list.
  list.forEachWhile([&](const table::Record& r) {
    const std::string code = text::trim(r.text("CODE"));
    if (code.empty()) return true;
    own = code.substr(0, 3);
    return false;
  });
  if (own.empty()) return {};
  const auto subcomp =
      data::TableCatalogue::open(places_, state_.folders, data::TableCatalogue::kSubcomp);
  // Rebuilds the department's code from its two halves: mycompcode "420001" and a first number
  // "0074120042" give "420" and "007", so "420007" is looked up. ReceiptNumbering::senderPart()
  // put that second half into the number.
  return departmentNamed(subcomp, text::trim(state_.mycompcode).substr(0, 3) + own);
}

report::ReportVariables ReceiptListPrint::variables(const table::Table& list,
                                                    const std::string& departname) const {
  auto vars = report::ReportVariables::programWide(state_);
  long long rows = 0, level01 = 0, level02 = 0, level03 = 0;
  list.forEach([&](const table::Record& r) {
    ++rows;
    const std::string level = text::trim(r.text("LEVELTMP"));
    // The comparison adds 1 or 0. A row with another level counts in printnum only, so the three
    // counts may total less.
    level01 += level == "01";
    level02 += level == "02";
    level03 += level == "03";
  });
  vars.set("departname", QString::fromStdString(departname));
  vars.set("printnum", rows);
  vars.set("level01", level01);
  vars.set("level02", level02);
  vars.set("level03", level03);
  return vars;
}

bool ReceiptListPrint::print(ui::Interaction& interaction, const table::Table& list,
                             const report::ReportVariables& variables, QWidget* parent,
                             QPrinter* printer) const {
  report::ReportRunner runner(interaction);
  return runner.print(QString::fromLatin1(kReceiptListTemplate), places_.installation(), list,
                      variables, parent, printer);
}

}  // namespace lanshan::exchange
