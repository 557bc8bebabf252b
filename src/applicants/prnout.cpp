/*
 * Lists the candidates, has the store write the chosen ones to a work table, and prints from that
 * table. Whether `road_.condition` is set decides between applicants and recognised persons at
 * each step: listing, filling and printing. Choices travel as positions in `candidates_`, so the
 * list on screen and that vector must be renewed together, which `list` does. A failed or refused
 * fill goes back to a fresh list; a completed one ends the window's single print.
 */
#include "applicants/prnout.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "applicants/applicant_mode.h"
#include "table/table.h"
#include "ui/choice_buttons.h"
#include "ui/multi_select_list.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::MultiSelectList::Member member() {
  ui::MultiSelectList::Member m;
  m.counter = ui::MultiSelectList::Counter::OfTotal;
  m.confirmStaysEnabled = true;
  return m;
}

}  // namespace

PrnoutRoad PrnoutRoad::applicants(data::ApplicantCondition condition, std::string mode) {
  PrnoutRoad road;
  road.condition = std::move(condition);
  road.mode = std::move(mode);
  return road;
}

// Leaving `condition` unset is what selects this road; the "PRN" mode is not consulted when the
// list is read.
PrnoutRoad PrnoutRoad::recognised(report::ReportVariables names) {
  PrnoutRoad road;
  road.mode = "PRN";
  road.variables = std::move(names);
  return road;
}

Prnout::Prnout(ui::Context& ctx, PrnoutRoad road, QWidget* parent)
    : SystemForm(ctx, {"PRNOUT", QStringLiteral("打印人员选择"), {}}, parent),
      road_(std::move(road)),
      store_(ctx.places, ctx.state.folders) {
  choice_ = new ui::MultiSelectList(member(), this);
  QFont fixed = choice_->list()->font();
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFamily(QStringLiteral("monospace"));
  choice_->list()->setFont(fixed);
  choice_->chosenBox()->setFont(fixed);
  const ui::ChoiceButtons buttons = ui::ChoiceButtons::make(this);
  ok_ = buttons.ok;
  QPushButton* quit = buttons.quit;
  choice_->setConfirmButton(ok_);

  buttons.layOut(this, {choice_});

  connect(ok_, &QPushButton::clicked, this, &Prnout::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
  // Comes last because it fills `choice_`, which must exist by then.
  list();
}

// Reads into a local vector first, so a read that fails halfway leaves no partial list:
// `candidates_` and the rows on screen both become empty.
void Prnout::list() {
  std::vector<PrintCandidate> rows;
  const bool read = ui::guarded(context().interaction, this, [&] {
    rows = road_.condition ? store_.applicants(*road_.condition, ApplicantMode(road_.mode).byUnit())
                           : store_.recognised();
  });
  candidates_ = read ? std::move(rows) : std::vector<PrintCandidate>{};
  std::vector<QString> texts;
  texts.reserve(candidates_.size());
  for (const PrintCandidate& c : candidates_) texts.push_back(QString::fromStdString(c.text));
  // Row i on screen is `candidates_[i]`; the positions handed to the store rely on this order.
  choice_->setRows(texts);
  // An empty list shows no counter at all.
  if (candidates_.empty()) choice_->counter()->clear();
}

// Gives both list boxes back after `freeze`, for the case where the operator has to choose again.
void Prnout::thaw() {
  choice_->list()->setEnabled(true);
  choice_->chosenBox()->setEnabled(true);
}

void Prnout::confirm() {
  // Frozen before the choice is read, so that the rows on screen stay as they were while the store
  // works and messages are open.
  choice_->freeze();
  const std::vector<std::size_t> chosen = choice_->chosen();
  // Starts out with kind Done, so the kind means something only when `done` is true; hence both
  // are tested below.
  PrintChoiceStore::Outcome made;
  const bool done = ui::guarded(context().interaction, this, [&] {
    made = road_.condition ? store_.fillApplicantList(candidates_, chosen)
                           : store_.cutRecognised(candidates_, chosen);
  });
  if (done && made.kind == PrintChoiceStore::Outcome::Kind::Stale) {
    context().interaction.stop(this, q(kStale), q(ui::kSystemInfo));
  } else if (done && made.kind == PrintChoiceStore::Outcome::Kind::Busy) {
    context().interaction.stop(this, q(kBusy), q(ui::kSystemInfo));
  }
  // Covers a table error, already reported by `guarded`, as well as Stale and Busy. The new
  // listing replaces `candidates_`, so the positions in `chosen` are void after it and the method
  // has to return.
  if (!done || made.kind != PrintChoiceStore::Outcome::Kind::Done) {
    thaw();
    list();
    return;
  }
  if (road_.condition)
    printApplicants(made);
  else
    printRecognised(made);
  // One print per window.
  choice_->allButton()->setEnabled(false);
  // Switched off whatever the print call returned, since the work table has been filled by now
  // and, for recognised persons, the source table already cut.
  ok_->setEnabled(false);
}

bool Prnout::printApplicants(const PrintChoiceStore::Outcome& filled) {
  // Only the template depends on the answer: Yes prints with NOCODE1, anything else with NOCODE.
  // The work table is the same for both.
  const bool wide =
      context().interaction.message(this, q(kWidePrinter), QStringLiteral("系统提示"),
                                    ui::Icon::None, ui::Buttons::YesNo) == ui::Answer::Yes;
  report::ReportVariables vars = report::ReportVariables::programWide(context().state);
  vars.set(QStringLiteral("TOTALNUM"), static_cast<long long>(filled.total));
  bool printed = false;
  // Opening the table throws on failure; inside `guarded` that becomes a message and `printed`
  // stays false. `work` lives until the lambda ends, so the table stays open for the whole run of
  // the output.
  ui::guarded(context().interaction, this, [&] {
    const auto work = PrintChoiceStore::openWorkTable(filled);
    printed = output_.run(context().interaction, wide ? "NOCODE1" : "NOCODE",
                          context().places.native(context().state.folders.program_path), work, vars,
                          this);
  });
  return printed;
}

bool Prnout::printRecognised(const PrintChoiceStore::Outcome& cut) {
  report::ReportVariables vars = report::ReportVariables::programWide(context().state);
  // Just these two names are taken over from the caller, and only when it supplied them; other
  // variables of the road do not reach the template.
  for (const QString& name : {QStringLiteral("LEVELNAME"), QStringLiteral("SPECGRPNAME")})
    if (road_.variables.has(name)) vars.set(name, road_.variables.value(name));
  vars.set(QStringLiteral("TOTALNUM"), static_cast<long long>(cut.total));
  bool printed = false;
  ui::guarded(context().interaction, this, [&] {
    const auto work = PrintChoiceStore::openWorkTable(cut);
    printed = output_.run(context().interaction, "DEGREE",
                          context().places.native(context().state.folders.program_path), work, vars,
                          this);
  });
  return printed;
}

}  // namespace lanshan::applicants
