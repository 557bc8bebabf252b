/*
 * Shows the courses as a list and hands back the one confirmed. A click records the row and opens
 * the buttons, confirming turns that row into a Choice, and the static choose runs the dialog and
 * copies the Choice out. The list rows and the course vector share one index, so neither may be
 * sorted or filtered alone.
 */
#include "applicants/dspec432list.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanshan::applicants {

Dspec432List::Dspec432List(ui::Context& ctx, std::vector<Course> courses, QWidget* parent)
    : ModalPicker(ctx, "DSPEC432LIST", parent), ctx_(ctx), courses_(std::move(courses)),
      list_(new QListWidget(this)), confirm_(new QPushButton("确认", this)),
      quit_(new QPushButton("退出", this)) {
  setWindowTitle("中职教师专业课选择");
  list_->setObjectName("list");
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const Course& c : courses_) list_->addItem(QString::fromStdString(c.code1 + c.name));
  confirm_->setObjectName("confirm");
  quit_->setObjectName("quit");
  confirm_->setEnabled(false);
  // A list without rows could never be left: its way out is open at once.
  quit_->setEnabled(courses_.empty());

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(confirm_);
  buttons->addWidget(quit_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  list_->setFocus();

  // Activation, such as by the keyboard, selects a row just as a click does.
  connect(list_, &QListWidget::itemClicked, this, &Dspec432List::rowClicked);
  connect(list_, &QListWidget::itemActivated, this, &Dspec432List::rowClicked);
  connect(confirm_, &QPushButton::clicked, this, &Dspec432List::confirm);
  connect(quit_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Dspec432List::rowClicked(QListWidgetItem* item) {
  const int row = list_->row(item);
  // Keeps an item that is not in the list (row -1) from becoming an index into the courses.
  if (row < 0 || row >= static_cast<int>(courses_.size())) return;
  recChoosed_ = row;
  confirm_->setEnabled(true);
  quit_->setEnabled(true);
  confirm_->setFocus();
}

void Dspec432List::confirm() {
  if (recChoosed_ < 0) return;
  const Course& c = courses_[recChoosed_];
  // Set before accept, since choose reads it once the dialog has closed.
  chosen_ = Choice{c.name, c.code1 + c.name};
  accept();
}

bool Dspec432List::choose(ui::Context& ctx, std::vector<Course> courses, std::string& token,
                          std::string& token1, QWidget* parent) {
  Dspec432List dialog(ctx, std::move(courses), parent);
  // Both conditions must hold before the caller's strings are written, so leaving the list keeps
  // their old values.
  if (ctx.forms().run(dialog) != QDialog::Accepted || !dialog.chosen()) return false;
  token = dialog.chosen()->token;
  token1 = dialog.chosen()->token1;
  return true;
}

}  // namespace lanshan::applicants
