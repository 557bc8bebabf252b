/*
 * Builds a captioned list with a count and two buttons, and carries a choice in two steps. A click
 * or activation stores the row in chosen_ and enables the confirming button; confirm() then hands
 * the row to the derived class through confirmed(). showRows() refills the list and drops a choice
 * made from the old rows.
 */
#include "ui/list_chooser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanshan::ui {

// Only the beginning counts and case matters: "MODIFY1" gives Modify, while "modify" gives Show.
ListChooser::Mode ListChooser::modeOf(const QString& word) {
  if (word.startsWith(QStringLiteral("MODIFY"))) return Mode::Modify;
  if (word.startsWith(QStringLiteral("DELETE"))) return Mode::Delete;
  return Mode::Show;
}

ListChooser::ListChooser(Context& ctx, const Options& options, const Wording& wording, Mode mode,
                         QWidget* parent)
    : SystemForm(ctx, options, parent), mode_(mode) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(wording.listCaption, this));
  list_ = new QListWidget(this);
  list_->setObjectName(QString::fromLatin1(wording.listName));
  layout->addWidget(list_);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(wording.countCaption, this));
  count_ = new QLabel(this);
  count_->setObjectName(QString::fromLatin1(wording.countName));
  countRow->addWidget(count_);
  countRow->addStretch();
  layout->addLayout(countRow);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QString::fromLatin1(wording.okName));
  auto* exit = new QPushButton(QStringLiteral("退出"), this);
  exit->setObjectName(QString::fromLatin1(wording.exitName));
  buttons->addWidget(ok_);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  fields().addPassThrough(exit);

  const auto choose = [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    // In Show mode nothing is ever stored, so the confirming button stays disabled after
    // showRows().
    if (mode_ == Mode::Show || row < 0 || static_cast<std::size_t>(row) >= rows_) return;
    chosen_ = static_cast<std::size_t>(row);
    ok_->setEnabled(true);
  };
  connect(list_, &QListWidget::itemClicked, this, choose);
  // Enter on a row counts as a click.
  connect(list_, &QListWidget::itemActivated, this, choose);
  connect(ok_, &QPushButton::clicked, this, &ListChooser::confirm);
  connect(exit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void ListChooser::showRows(const std::vector<QString>& rows) {
  list_->clear();
  for (const QString& r : rows) list_->addItem(r);
  rows_ = rows.size();
  chosen_.reset();
  ok_->setEnabled(false);
  count_->setText(QString::number(rows.size()));
}

void ListChooser::confirm() {
  if (!chosen_ || mode_ == Mode::Show) return;
  // The row is copied and the choice cleared before confirmed() runs, so the derived class may
  // call showRows() from there, and a second press finds nothing to confirm.
  const std::size_t row = *chosen_;
  list_->clearSelection();
  list_->setCurrentRow(-1);
  chosen_.reset();
  ok_->setEnabled(false);
  confirmed(row);
}

}  // namespace lanshan::ui
