/*
 * Builds the form, then opens the person table for exclusive use and fills the grid from it in the
 * current order. One flag, `deleting_`, switches the OK and quit buttons between choosing a person
 * and answering a pending deletion, so `first()` and `third()` look at it before acting. Deletions
 * only mark records; `quit()` and `choose()` pack the table, close it and then leave. `recnum_`
 * counts the persons while the form works and becomes the result just before it closes.
 */
#include "recognition/dgselect.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/table_catalogue.h"
#include "recognition/recognised_grid.h"
#include "text/strings.h"
#include "ui/form_parts.h"
#include "ui/table_error.h"

namespace lanshan::recognition {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The quit button carries `kQuit` at the opening; once a deletion has been confirmed or given up
// it carries `kGiveUp`.
const QString kOk = QStringLiteral("确    定");
const QString kQuit = QStringLiteral("退    出");
const QString kGiveUp = QStringLiteral("放    弃");

}  // namespace

Dgselect::Dgselect(ui::Context& ctx, data::ClassLevelLists lists, std::uint32_t recnum,
                   QWidget* parent)
    : SystemForm(ctx, {"DGSELECT", QStringLiteral("认定人员数据修改"), {.menuBarOff = true, .helpTopic = "132"}},
                 parent),
      lists_(std::move(lists)),
      recnum_(recnum),
      order_(data::Perb::orders().front()) {
  // The widgets must exist before the table is read, because `showRows()` fills `grid_` and the
  // grid's signals write to `panel_`.
  build();
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    perb_.emplace(data::TableCatalogue::open(ctx.places, ctx.state.folders,
                                             data::TableCatalogue::kPerb,
                                             table::Access::Exclusive));
    showRows();
  }));
  if (!loaded()) return;
  // Only the quit button stays enabled here, and the table stays open until `quit()` closes it.
  if (recnum_ == 0 || grid_->rows().empty()) {
    grid_->setEnabled(false);
    ok_->setEnabled(false);
    delete_->setEnabled(false);
    panel_->setPlainText(QStringLiteral("当前数据库中已没有记录。"));
    ctx.interaction.bell();
    return;
  }
  say(true);
}

void Dgselect::build() {
  auto* hint = new QLabel(QStringLiteral("请从下面的表中选择需要修改数据的待认定人员"), this);
  grid_ = new RecognisedGrid(false, this);
  auto* box = new QGroupBox(QStringLiteral("系统提示"), this);
  panel_ = new QPlainTextEdit(box);
  panel_->setObjectName("MESSAGE");
  panel_->setReadOnly(true);
  panel_->setFocusPolicy(Qt::NoFocus);
  panel_->setMaximumHeight(70);
  (new QVBoxLayout(box))->addWidget(panel_);
  ok_ = ui::formButton(QStringLiteral("cmdOk"), kOk, this);
  delete_ = ui::formButton(QStringLiteral("cmdDelete"), QStringLiteral("删    除"), this);
  quit_ = ui::formButton(QStringLiteral("cmdQuit"), kQuit, this);
  fields().addPassThrough(quit_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {ok_, delete_, quit_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint);
  layout->addWidget(grid_);
  layout->addWidget(box);
  layout->addLayout(buttons);
  resize(820, 520);

  connect(grid_, &RecognisedGrid::orderAsked, this, &Dgselect::reorder);
  // Refilling the grid also moves the current cell. While a deletion is pending the panel holds
  // the question, so the row text must not replace it.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] {
    if (!deleting_ && grid_->isEnabled()) say(false);
  });
  // A click on the row that is already current changes no cell, so this connection writes the row
  // text again.
  connect(grid_, &QTableWidget::cellClicked, this, [this] {
    if (!deleting_) say(false);
  });
  connect(ok_, &QPushButton::clicked, this, &Dgselect::first);
  connect(delete_, &QPushButton::clicked, this, &Dgselect::second);
  connect(quit_, &QPushButton::clicked, this, &Dgselect::third);
}

// `load()` runs before `setRows()`, so if it throws, the grid keeps its former rows.
void Dgselect::showRows() { grid_->setRows(RecognisedGridRow::load(*perb_, order_, lists_)); }

void Dgselect::reorder(const data::PerbOrder& order) {
  if (!perb_ || deleting_) return;
  // Kept in the member because later reloads, and the search in `choose()`, use the same order.
  order_ = order;
  ui::guarded(context().interaction, this, [&] { showRows(); });
  // Needed even though the grid signals cell changes: when the first row was current before, no
  // signal comes, yet another person may now stand there.
  say(false);
}

void Dgselect::say(bool withHint) {
  const auto row = grid_->current();
  if (!row) return;
  QString text = QStringLiteral("当前选中了<") + q(text::trim(row->name)) + QStringLiteral(">的有关数据");
  if (withHint)
    text += QStringLiteral("\n检索对应照片需点选某条数据并“确定”进入修改界面显示");
  panel_->setPlainText(text);
}

void Dgselect::setChoosing(bool enabled) {
  delete_->setEnabled(enabled);
  grid_->setEnabled(enabled);
}

void Dgselect::first() {
  if (deleting_) confirmDelete();
  else choose();
}

void Dgselect::second() { askDelete(); }

void Dgselect::third() {
  if (deleting_) backToChoosing();
  else quit();
}

// First step of a deletion: nothing is written to the table, only the question, the captions and
// the flag change. The grid is disabled, so the row read again by `confirmDelete()` is the one
// asked about.
void Dgselect::askDelete() {
  const auto row = grid_->current();
  if (!row || deleting_) return;
  panel_->setPlainText(recnum_ > 1 ? QStringLiteral("确实要删除<") + q(text::trim(row->name)) +
                                         QStringLiteral(">的有关数据吗 ?")
                                   : QStringLiteral("这已经是最后一条记录，确实要删除吗 ？"));
  context().interaction.bell();
  ok_->setText(QStringLiteral("确定删除"));
  quit_->setText(QStringLiteral("放弃删除"));
  setChoosing(false);
  deleting_ = true;
}

void Dgselect::confirmDelete() {
  const auto row = grid_->current();
  if (!row) return;
  // Marking and reloading share one guard. On failure the form stays in the confirming state with
  // `recnum_` unchanged, so the operator can confirm again or give up.
  if (!ui::guarded(context().interaction, this, [&] {
        perb_->setDeleted(row->recno, true);
        showRows();
      }))
    return;
  // The count decides the wording of the next question: with 2 persons, one deletion leaves 1 and
  // the last-record text follows.
  if (recnum_ > 0) --recnum_;
  // Cleared only after the reload, so the cell changes made by refilling the grid write nothing to
  // the panel.
  deleting_ = false;
  if (grid_->rows().empty()) {
    quit();
    return;
  }
  ok_->setText(kOk);
  quit_->setText(kGiveUp);
  setChoosing(true);
  say(true);
}

void Dgselect::backToChoosing() {
  ok_->setText(kOk);
  quit_->setText(kGiveUp);
  setChoosing(true);
  deleting_ = false;
  say(false);
}

bool Dgselect::pack() {
  return perb_ && ui::guarded(context().interaction, this, [&] { perb_->pack(); });
}

void Dgselect::quit() {
  pack();
  perb_.reset();
  recnum_ = 0;
  leave();
}

// Packing renumbers the records: with record 2 deleted, record 5 becomes 4. The person is
// therefore looked up again by name and ID, the first match in the current order winning.
void Dgselect::choose() {
  const auto row = grid_->current();
  if (!row) return;
  const std::string name = row->name;
  const std::string id = row->id;
  // Set before the search, so a failed load or no match leaves 0, which means nobody was chosen.
  recnum_ = 0;
  pack();
  ui::guarded(context().interaction, this, [&] {
    for (const RecognisedGridRow& r : RecognisedGridRow::load(*perb_, order_, lists_))
      if (r.name == name && r.id == id) {
        recnum_ = r.recno;
        break;
      }
  });
  // Ends the exclusive hold before the form closes, so the table is free when the caller goes on.
  perb_.reset();
  leave();
}

}  // namespace lanshan::recognition
