/*
 * Mirrors the list widget's selection into flags_, one flag for each row, and derives the rest
 * from those flags. A change of selection runs selectionChanged(), which rereads the rows, calls
 * refresh() to redo the text, counter and buttons, and then emits choiceChanged(). Rows must enter
 * through setRows(), because flags_ is indexed by list row and has to match it in length.
 */
#include "ui/multi_select_list.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanshan::ui {

MultiSelectList::MultiSelectList(const Member& member, QWidget* parent)
    : QWidget(parent), member_(member) {
  setObjectName(QStringLiteral("MULTISELECT"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("LIST"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setMinimumHeight(list_->sizeHintForRow(0) > 0 ? list_->sizeHintForRow(0) * 12 : 220);
  chosenBox_ = new QPlainTextEdit(this);
  chosenBox_->setObjectName(QStringLiteral("CHOSEN"));
  chosenBox_->setReadOnly(true);
  chosenBox_->setFocusPolicy(Qt::NoFocus);
  counter_ = new QLabel(this);
  counter_->setObjectName(QStringLiteral("COUNTER"));
  all_ = new QPushButton(QStringLiteral("全选"), this);
  all_->setObjectName(QStringLiteral("cmdAll"));
  all_->setAutoDefault(false);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(member_.listCaption, this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("已选人员:"), this), 0, 1);
  grid->addWidget(list_, 1, 0);
  grid->addWidget(chosenBox_, 1, 1);
  auto* hints = new QVBoxLayout;
  hints->addWidget(new QLabel(QStringLiteral("请按下Ctrl键，再单击鼠标选择或"), this));
  hints->addWidget(new QLabel(QStringLiteral("取消选择！"), this));
  grid->addLayout(hints, 2, 0);
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("选定人数"), this));
  count->addWidget(counter_);
  count->addStretch();
  count->addWidget(all_);
  grid->addLayout(count, 2, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(grid);

  connect(list_, &QListWidget::itemSelectionChanged, this, &MultiSelectList::selectionChanged);
  connect(all_, &QPushButton::clicked, this, &MultiSelectList::chooseAll);
  refresh();
}

void MultiSelectList::setRows(const std::vector<QString>& rows) {
  rows_ = rows;
  flags_.assign(rows_.size(), false);
  everChosen_ = false;
  // Without the blocker, emptying the list could report a selection change while rows_ and flags_
  // already describe the new rows; choiceChanged() is therefore not emitted for a refill.
  const QSignalBlocker block(list_);
  list_->clear();
  for (const QString& r : rows_) list_->addItem(r);
  refresh();
}

void MultiSelectList::setConfirmButton(QPushButton* confirm) {
  // The button is not owned; null detaches it, and refresh() then leaves out the confirming rule.
  confirm_ = confirm;
  refresh();
}

std::vector<std::size_t> MultiSelectList::chosen() const {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < flags_.size(); ++i)
    if (flags_[i]) out.push_back(i);
  return out;
}

bool MultiSelectList::isChosen(std::size_t position) const {
  return position < flags_.size() && flags_[position];
}

void MultiSelectList::chooseAll() {
  if (rows_.empty()) return;
  {
    // The list is silenced so that the explicit call below gives exactly one update and one
    // choiceChanged().
    const QSignalBlocker block(list_);
    list_->selectAll();
  }
  selectionChanged();
}

void MultiSelectList::freeze() {
  list_->setEnabled(false);
  chosenBox_->setEnabled(false);
  all_->setEnabled(false);
}

void MultiSelectList::selectionChanged() {
  // One click with Shift can change many rows, so all are read again.
  for (int i = 0; i < list_->count(); ++i)
    flags_[static_cast<std::size_t>(i)] = list_->item(i)->isSelected();
  // Stays true until setRows(), even when the selection becomes empty.
  if (!chosen().empty()) everChosen_ = true;
  refresh();
  emit choiceChanged();
}

void MultiSelectList::refresh() {
  QString box;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (flags_[i]) box += rows_[i] + QLatin1Char('\n');
  chosenBox_->setPlainText(box);
  const auto n = static_cast<qulonglong>(chosen().size());
  // Two chosen of five rows show as "2/5", or as "2" when only the chosen are counted.
  counter_->setText(member_.counter == Counter::OfTotal
                        ? QString::number(n) + QLatin1Char('/') + QString::number(rows_.size())
                        : QString::number(n));
  // Testing the list as well keeps this button disabled after freeze().
  all_->setEnabled(!rows_.empty() && list_->isEnabled());
  if (!confirm_) return;
  if (rows_.empty()) {
    confirm_->setEnabled(false);
    return;
  }
  // With nothing chosen now but a row chosen earlier, the button stays enabled only if the member
  // asks for it.
  confirm_->setEnabled(n > 0 || (member_.confirmStaysEnabled && everChosen_));
}

}  // namespace lanshan::ui
