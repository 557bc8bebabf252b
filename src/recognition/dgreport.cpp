/*
 * Lets the operator mark persons in a grid and writes the marked ones out as a report. The marks
 * are a set of record numbers kept apart from the grid, so they do not depend on the order of the
 * rows. Whatever changes the marks, the rows or the place ends in update(), which brings the grid,
 * the count and the confirm button into line. The table is opened in the constructor and stays
 * open for sorting and writing until the form is left.
 */
#include "recognition/dgreport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/table_catalogue.h"
#include "recognition/recognised_grid.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::recognition {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // In a Qt dialog an auto-default button with the focus answers to Enter; switched off, Enter
  // does not set off a selection or the report by accident.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

Dgreport::Dgreport(ui::Context& ctx, data::ClassLevelLists lists, QWidget* parent)
    : SystemForm(ctx, {"DGREPORT", QStringLiteral("认定人员数据上报"), {.menuBarOff = true, .helpTopic = "231"}},
                 parent),
      lists_(std::move(lists)),
      order_(data::Perb::orders().front()),
      clock_(RecognitionReport::systemClock) {
  build();
  // The grid must have been built by now. If opening or reading fails, no rows are set, so the
  // buttons below stay disabled and the form opens empty.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    perb_.emplace(data::TableCatalogue::open(ctx.places, ctx.state.folders,
                                             data::TableCatalogue::kPerb,
                                             table::Access::Exclusive));
    grid_->setRows(RecognisedGridRow::load(*perb_, order_, lists_));
  }));
  const bool any = !grid_->rows().empty();
  all_->setEnabled(any);
  undo_->setEnabled(any);
  update();
}

void Dgreport::build() {
  auto* hint =
      new QLabel(QStringLiteral("请从表中选择准备上报的待认定人员，点击最左边的小框，使其为黑色"), this);
  grid_ = new RecognisedGrid(true, this);
  countBox_ = new QLineEdit(this);
  countBox_->setObjectName("txtCount");
  countBox_->setReadOnly(true);
  countBox_->setFocusPolicy(Qt::NoFocus);
  countBox_->setMaximumWidth(60);
  ui::PlaceChoice::Member member{QStringLiteral("请选择上报数据存入位置："), QStringLiteral("A盘"),
                                 QStringLiteral("系统的Email文件夹"),
                                 data::ExchangePlace::DriveA, std::nullopt};
  place_ = new ui::PlaceChoice(member, this);
  all_ = button(QStringLiteral("全  选"), "cmdAll", this);
  undo_ = button(QStringLiteral("撤 消"), "cmdUndo", this);
  ok_ = button(QStringLiteral("确  定"), "cmdOk", this);
  auto* quit = button(QStringLiteral("放 弃"), "cmdQuit", this);
  // Needs no member, as its state does not change after this.
  fields().addPassThrough(quit);

  auto* countLine = new QHBoxLayout;
  countLine->addWidget(new QLabel(QStringLiteral("当前已选择了"), this));
  countLine->addWidget(countBox_);
  countLine->addWidget(new QLabel(QStringLiteral("个待认定人员的数据"), this));
  countLine->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(place_);
  buttons->addStretch();
  for (QPushButton* b : {all_, undo_, ok_, quit}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(grid_);
  layout->addLayout(countLine);
  layout->addLayout(buttons);
  resize(820, 520);

  connect(grid_, &RecognisedGrid::markClicked, this, &Dgreport::toggle);
  connect(grid_, &RecognisedGrid::orderAsked, this, &Dgreport::reorder);
  connect(place_, &ui::PlaceChoice::chosen, this, [this] { update(); });
  connect(all_, &QPushButton::clicked, this, &Dgreport::markAll);
  connect(undo_, &QPushButton::clicked, this, &Dgreport::clearMarks);
  connect(ok_, &QPushButton::clicked, this, &Dgreport::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
}

void Dgreport::toggle(std::uint32_t recno) {
  // erase returns how many it removed. For an unmarked record 7 that is 0, so 7 is inserted; at
  // the next click it is 1, and 7 stays out.
  if (!marked_.erase(recno)) marked_.insert(recno);
  update();
}

void Dgreport::markAll() {
  // The set takes each record once, so persons already marked are not counted twice.
  for (const RecognisedGridRow& r : grid_->rows()) marked_.insert(r.recno);
  update();
}

void Dgreport::clearMarks() {
  marked_.clear();
  // The cell exists only if there is a first row.
  if (!grid_->rows().empty()) grid_->setCurrentCell(0, 1);
  update();
}

void Dgreport::reorder(const data::PerbOrder& order) {
  if (!perb_) return;
  // Stored before the load, which reads it inside the lambda. The marks are not cleared: they are
  // record numbers, and update() sets them again on the newly ordered rows.
  order_ = order;
  ui::guarded(context().interaction, this,
              [&] { grid_->setRows(RecognisedGridRow::load(*perb_, order_, lists_)); });
  update();
}

void Dgreport::update() {
  grid_->setMarked(marked_);
  countBox_->setText(QString::number(marked_.size()));
  // Confirming needs an open table, at least one mark and a chosen place.
  ok_->setEnabled(perb_ && !marked_.empty() && place_->place().has_value());
}

void Dgreport::confirm() {
  // The same conditions as for the button, tested again because the table and the place are
  // dereferenced below.
  if (!perb_ || marked_.empty() || !place_->place()) return;
  // Collected by walking the grid, so the records are passed in the order shown and not by number:
  // rows 9, 2, 5 with 2 and 9 marked give 9, 2.
  std::vector<std::uint32_t> recnos;
  for (const RecognisedGridRow& r : grid_->rows())
    if (marked_.count(r.recno)) recnos.push_back(r.recno);
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  const RecognitionReport report(context().places, context().state.folders,
                                 context().state.mycompcode, clock_);
  // The report asks its questions through this callback; any answer but Ok counts as no.
  outcome_ = report.write(*perb_, recnos, *place_->place(), [&](const std::string& question) {
    return interaction.message(this, q(question), title, ui::Icon::None, ui::Buttons::OkCancel) ==
           ui::Answer::Ok;
  });
  // Written and cancelled both close the form. After a failure it stays open with table and marks
  // intact, so the operator can try again, for instance with another place.
  switch (outcome_->kind) {
    case ReportOutcome::Kind::Written:
      interaction.stop(this, q(outcome_->message), title);
      leave();
      return;
    case ReportOutcome::Kind::Cancelled:
      leave();
      return;
    case ReportOutcome::Kind::Failed:
      interaction.stop(this, q(outcome_->message), title);
      return;
  }
}

// Runs the same for every result. Dropping the table ends the exclusive hold on it. The count is
// zero from here on, while the outcome can still be read.
void Dgreport::aboutToLeave(int) {
  marked_.clear();
  perb_.reset();
}

}  // namespace lanshan::recognition
