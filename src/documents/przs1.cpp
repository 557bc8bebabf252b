/*
 * Runs the form that numbers a unit's certificates and prints them. A unit and a level must both
 * be chosen before the run button opens; the run then numbers the unit, fills the print table from
 * the numbered records and prints that table. The visible unit list and unitRows_ share their row
 * order, so a list row is used directly as an index. Both lists are reloaded after a run, whether
 * or not it succeeded.
 */
#include "documents/przs1.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/installation_busy.h"
#include "data/table_catalogue.h"
#include "documents/przs1_certificates.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::documents {

namespace {

text::Date todayDate() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

QString row(const std::string& code, const std::string& name) {
  return QString::fromStdString(code + "  " + name);
}

}  // namespace

// The numbering year and today_ are read from the clock here, so a form left open past midnight
// goes on with the day it was opened.
Przs1::Przs1(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"PRZS1", QStringLiteral("打印资格证书（按单位顺序）"), {}}, parent),
      ctx_(ctx),
      numbering_(ctx.places, ctx.state.folders, ctx.state.mycompcode,
                 std::to_string(QDate::currentDate().year())),
      today_(todayDate()) {
  units_ = new QListWidget(this);
  units_->setObjectName(QStringLiteral("LIST_UNITS"));
  numbered_ = new QListWidget(this);
  numbered_->setObjectName(QStringLiteral("LIST_NUMBERED"));
  // This list is for display: no signal of it is connected, and the tab order leaves it out.
  numbered_->setFocusPolicy(Qt::NoFocus);
  senior_ = new QPushButton(QStringLiteral("打印高级证书"), this);
  senior_->setObjectName(QStringLiteral("cmdSenior"));
  intermediate_ = new QPushButton(QStringLiteral("打印中级证书"), this);
  intermediate_->setObjectName(QStringLiteral("cmdIntermediate"));
  choose_ = new QPushButton(QStringLiteral("选 定"), this);
  choose_->setObjectName(QStringLiteral("cmdOk"));
  auto* exit = new QPushButton(QStringLiteral("退 出"), this);
  exit->setObjectName(QStringLiteral("cmdCancel"));

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("主管单位选择"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("已编号打印单位"), this), 0, 1);
  lists->addWidget(units_, 1, 0);
  lists->addWidget(numbered_, 1, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {senior_, intermediate_, choose_, exit}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(buttons);
  for (QPushButton* b : {senior_, intermediate_, choose_, exit}) fields().addPassThrough(b);
  ui::FieldFocus::tabOrder({units_, senior_, intermediate_, choose_, exit});

  // The lists are filled before the row signal is connected, so loading does not touch the run
  // button. The outcome is handed to setLoaded.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    showUnits(false);
    showNumbered();
  }));
  choose_->setEnabled(false);
  connect(units_, &QListWidget::currentRowChanged, this, [this] { enableChoice(); });
  connect(senior_, &QPushButton::clicked, this,
          [this] { chooseLevel(Przs1Numbering::Level::Senior); });
  connect(intermediate_, &QPushButton::clicked, this,
          [this] { chooseLevel(Przs1Numbering::Level::Intermediate); });
  connect(choose_, &QPushButton::clicked, this, &Przs1::run);
  connect(exit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

// On opening, the units come from one table with all its codes; after a run they come from
// another, limited to codes of exactly three characters.
void Przs1::showUnits(bool afterRun) {
  unitRows_.clear();
  const auto table = afterRun ? data::TableCatalogue::kCompname : data::TableCatalogue::kSubcomp;
  data::TableCatalogue::open(ctx_.places, ctx_.state.folders, table)
      .forEach([&](const table::Record& r) {
        const std::string code = text::trim(r.text("CODE"));
        if (afterRun && code.size() != 3) return;
        unitRows_.emplace_back(code, text::trim(r.text("NAME")));
      });
  // The visible list is emptied after the table has been read, so a failed read leaves the old
  // rows on screen. Clearing also drops the current row, and a unit must be picked again.
  units_->clear();
  for (const auto& [code, name] : unitRows_) units_->addItem(row(code, name));
}

void Przs1::showNumbered() {
  numbered_->clear();
  for (const auto& [code, name] : numbering_.numberedUnits()) numbered_->addItem(row(code, name));
}

// Choosing a level starts nothing by itself; it is remembered, also for later runs, and the focus
// moves on to the units.
void Przs1::chooseLevel(Przs1Numbering::Level level) {
  level_ = level;
  enableChoice();
  units_->setFocus(Qt::OtherFocusReason);
}

void Przs1::enableChoice() {
  choose_->setEnabled(level_.has_value() && units_->currentRow() >= 0);
}

void Przs1::run() {
  const int at = units_->currentRow();
  // The upper bound matters after a failed reload, when unitRows_ may be shorter than the list
  // still shown.
  if (!level_ || at < 0 || at >= static_cast<int>(unitRows_.size())) return;
  // These references point into unitRows_, which the reload below clears, so they must not be used
  // after it.
  const auto& row = unitRows_[static_cast<std::size_t>(at)];
  const auto& unit = row.first;
  const auto& name = row.second;
  choose_->setText(QStringLiteral("请等候"));
  choose_->setEnabled(false);
  Przs1Numbering::Numbered n;
  bool done = false;
  try {
    // Numbering comes first because the fill needs the record numbers it returns. A busy
    // installation is reported by the catch below and leaves done false, so nothing is printed.
    done = ui::guarded(ctx_.interaction, this, [&] {
      n = numbering_.number(unit, name, *level_);
      Przs1Certificates::fill(ctx_.places, ctx_.state.folders, unit, *level_, n.recnos, today_);
    });
  } catch (const data::InstallationBusy& busy) {
    ctx_.interaction.stop(this, QString::fromStdString(busy.what()), QString::fromUtf8(kTitle));
  }
  // A run that numbered nothing has nothing to print and goes straight to the reload.
  if (done && n.count > 0) {
    // The optional lets the table be opened inside the guarded call and still live for the
    // printing after it.
    std::optional<table::Table> rows;
    if (ui::guarded(ctx_.interaction, this, [&] {
          rows.emplace(data::TableCatalogue::open(ctx_.places, ctx_.state.folders,
                                                  data::TableCatalogue::kPrzs));
        }))
      output_.run(ctx_.interaction, QString::fromUtf8(kTemplate), ctx_.places.installation(),
                  *rows, report::ReportVariables::programWide(ctx_.state), this);
  }
  ui::guarded(ctx_.interaction, this, [&] {
    showUnits(true);
    showNumbered();
  });
  choose_->setText(QStringLiteral("选 定"));
  // The button was disabled for the run; its state is now worked out again from the kept level and
  // the current row.
  enableChoice();
}

}  // namespace lanshan::documents
