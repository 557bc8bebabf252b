/*
 * Shows the applicants that meet a condition and takes one pick at a time through a cycle:
 * picked() notes the row, confirm() drops the pick and checks the row against the table, and act()
 * opens the form or starts the deletion that the mode asks for. The list widget and rows_ must
 * stay in step, because a widget row number serves as an index into rows_. Each table access made
 * here runs under ui::guarded, so a failure ends the action and not the dialog.
 */
#include "applicants/pchoice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "applicants/person_row_delegate.h"
#include "applicants/pmodify.h"
#include "applicants/pshow.h"
#include "applicants/resultshow.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }
QString prompt() { return QStringLiteral("系统提示"); }

}  // namespace

Pchoice::Pchoice(ui::Context& ctx, data::ApplicantCondition condition, const std::string& mode,
                 QWidget* parent)
    : SystemForm(ctx, {"PCHOICE", QStringLiteral("个人选择"), {}}, parent),
      condition_(std::move(condition)),
      mode_(mode),
      people_(ctx.places, ctx.state.folders) {
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("LIST"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QFont fixed = list_->font();
  fixed.setStyleHint(QFont::TypeWriter);
  fixed.setFamily(QStringLiteral("monospace"));
  list_->setFont(fixed);
  list_->setItemDelegate(new PersonRowDelegate(list_));
  // A row takes 18 + 2 + 8 + 2 = 30 columns and a mark of four wide characters, about 38 in all,
  // so 44 digits leave some room. The height is that of 15 lines.
  list_->setMinimumSize(list_->fontMetrics().horizontalAdvance(QString(44, QLatin1Char('0'))),
                        list_->fontMetrics().height() * 15);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("COUNT"));
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  ok_->setAutoDefault(false);
  auto* quit = new QPushButton(QStringLiteral("退出"), this);
  quit->setObjectName(QStringLiteral("cmdQuit"));
  quit->setAutoDefault(false);

  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(QStringLiteral("人数:"), this));
  countRow->addWidget(count_);
  countRow->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("个人列表"), this));
  layout->addWidget(list_);
  layout->addLayout(countRow);
  layout->addLayout(buttons);

  connect(list_, &QListWidget::itemSelectionChanged, this, &Pchoice::picked);
  // Enter on a row chooses it, as a click does.
  connect(list_, &QListWidget::itemActivated, this, [](QListWidgetItem* item) { item->setSelected(true); });
  connect(ok_, &QPushButton::clicked, this, &Pchoice::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Accepted); });
  refresh();
}

void Pchoice::refresh() {
  std::vector<PersonRow> rows;
  // After a failed read the list is shown empty: the old rows may carry record numbers that no
  // longer fit the table.
  if (!ui::guarded(context().interaction, this, [&] { rows = people_.rows(condition_); }))
    rows.clear();
  rows_ = std::move(rows);
  // Emptying the list could otherwise call picked() in the middle of the refill; the choice and
  // the button are reset by hand below.
  const QSignalBlocker block(list_);
  list_->clear();
  // Items go in without sorting or skipping, so item n shows rows_[n].
  for (const PersonRow& r : rows_) list_->addItem(QString::fromStdString(r.text));
  count_->setText(QString::number(rows_.size()));
  chosen_.reset();
  ok_->setEnabled(false);
}

// Selection changes arrive here for picking and for unpicking alike, so the old choice is dropped
// first and the confirm button follows whatever remains.
void Pchoice::picked() {
  const auto selected = list_->selectedItems();
  chosen_.reset();
  if (!selected.isEmpty()) {
    const int row = list_->row(selected.front());
    if (row >= 0 && static_cast<std::size_t>(row) < rows_.size())
      chosen_ = static_cast<std::size_t>(row);
  }
  ok_->setEnabled(chosen_.has_value());
}

void Pchoice::confirm() {
  if (!chosen_) return;
  // This must be a copy: refresh(), reached through act() or refuseStale(), replaces rows_ while
  // the row is still in use.
  const PersonRow row = rows_[*chosen_];
  // Whatever follows, the next action needs a new pick.
  {
    // The selection is cleared without a signal, and chosen_ and the button are then reset
    // directly. Clearing the current row as well lets the same row be picked afresh.
    const QSignalBlocker block(list_);
    list_->clearSelection();
    list_->setCurrentRow(-1);
  }
  chosen_.reset();
  // The keyboard stays on the rows (and comes back to them when a form
  // opened from here closes), not on the next button, where the next Space
  // would leave the list.
  if (ok_->hasFocus()) list_->setFocus(Qt::OtherFocusReason);
  ok_->setEnabled(false);

  bool current = false;
  // The listing may be old by now, so the record is read again before anything is done with it. A
  // failed check ends the action with the list as it was.
  if (!ui::guarded(context().interaction, this, [&] { current = people_.current(row, mode_); }))
    return;
  if (!current) return refuseStale();
  act(row);
}

// MODIFY lists the applicants again once its form closes, as the correction may have changed the
// shown ID, the name or whether the condition is still met. The forms for showing and querying
// return to the rows already listed, and a mode not named here does nothing.
void Pchoice::act(const PersonRow& row) {
  using W = ApplicantMode::Word;
  switch (mode_.kind()) {
    case W::Modify: {
      Pmodify form(context(), row.recno, nullptr, this);
      form.run();
      refresh();
      return;
    }
    case W::Delete:
    case W::DelFirstOne: return remove(row);
    case W::ShowJc:
    case W::ShowZg: {
      Pshow form(context(), row.recno, this);
      form.run();
      return;
    }
    case W::Query: {
      Resultshow form(context(), row.recno, this);
      form.run();
      return;
    }
    default: return;
  }
}

void Pchoice::remove(const PersonRow& row) {
  const QString question =
      mode_.kind() == ApplicantMode::Word::Delete
          ? q("在进行删除操作时，请保证没有其他用户正在使用该系统！\n请确认是否要删除该申报人员？")
          : q("请确认是否要删除该申报人员？");
  if (!context().interaction.confirm(this, question, prompt())) return;
  // The starting value is never acted on: the switch is reached only after people_.remove() has
  // returned its own.
  PersonList::Removal removal = PersonList::Removal::Gone;
  if (!ui::guarded(context().interaction, this, [&] { removal = people_.remove(row, mode_); }))
    return;
  switch (removal) {
    case PersonList::Removal::Removed:
      context().interaction.stop(this, q("删除成功！"), prompt());
      // The removal packs the table, which renumbers the records behind the deleted one. With
      // record 5 gone, the former record 6 is now 5, so the record numbers in the old rows can no
      // longer be used.
      refresh();
      return;
    case PersonList::Removal::Gone: return refuseStale();
    // Nothing was changed, so the rows stay as listed and the operator can pick again later.
    case PersonList::Removal::Busy:
      context().interaction.stop(this, q(kBusy), q(ui::kSystemInfo));
      return;
  }
}

void Pchoice::refuseStale() {
  context().interaction.stop(this, q(kStaleRow), q(ui::kSystemInfo));
  refresh();
}

}  // namespace lanshan::applicants
