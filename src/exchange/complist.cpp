/*
 * Keeps the operator's pick in two steps, so that a row merely clicked is never taken as the
 * answer. Clicking or activating a row stores its number in clicked_ and enables both buttons;
 * "确认" copies that number to confirmed_ before leaving, while "退出" leaves confirmed_ empty. The
 * caller reads confirmedRow once the form has closed.
 */
#include "exchange/complist.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lanshan::exchange {

Complist::Complist(ui::Context& ctx, const std::vector<QString>& names, QWidget* parent)
    : SystemForm(ctx, {"COMPLIST", QStringLiteral("下一级部门(单位)选择"), {}}, parent) {
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lstComp"));
  for (const QString& n : names) list_->addItem(n);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  exit_ = new QPushButton(QStringLiteral("退出"), this);
  exit_->setObjectName(QStringLiteral("cmdExit"));
  ok_->setEnabled(false);
  exit_->setEnabled(false);
  buttons->addWidget(ok_);
  buttons->addWidget(exit_);
  layout->addLayout(buttons);
  list_->setFocus();

  const auto choose = [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    // A negative row, for an item the list does not hold, must not reach the unsigned cast below.
    if (row < 0) return;
    clicked_ = static_cast<std::size_t>(row);
    ok_->setEnabled(true);
    exit_->setEnabled(true);
    ok_->setFocus();
  };
  connect(list_, &QListWidget::itemClicked, this, choose);
  connect(list_, &QListWidget::itemActivated, this, choose);
  connect(ok_, &QPushButton::clicked, this, [this] {
    confirmed_ = clicked_;
    leave(QDialog::Accepted);
  });
  connect(exit_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Complist::showEvent(QShowEvent* event) {
  SystemForm::showEvent(event);
  // Focus is set after the base class has handled the event, so the list has it last.
  list_->setFocus();
}

}  // namespace lanshan::exchange
