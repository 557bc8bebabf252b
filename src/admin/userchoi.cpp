#include "admin/userchoi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/passrigh.h"
#include "admin/user_admin_fields.h"

namespace lanshan::admin {


Userchoi::Userchoi(ui::Context& ctx, const QString& mode, QWidget* parent)
    : SystemForm(ctx, {"USERCHOI", QStringLiteral("用户选择"), {}}, parent),
      ctx_(ctx),
      mode_(mode.startsWith(QStringLiteral("MODIFY"))   ? Mode::Modify
            : mode.startsWith(QStringLiteral("DELETE")) ? Mode::Delete
                                                        : Mode::Show),
      admin_(UserAdmin::filesFor(ctx.places, ctx.state.folders)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("用户列表"), this));
  list_ = new QListWidget(this);
  list_->setObjectName("lstUsers");
  layout->addWidget(list_);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(QStringLiteral("用户数:"), this));
  count_ = new QLabel(this);
  count_->setObjectName("lblCount");
  countRow->addWidget(count_);
  countRow->addStretch();
  layout->addLayout(countRow);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName("cmdOk");
  auto* exit = new QPushButton(QStringLiteral("退出"), this);
  exit->setObjectName("cmdExit");
  buttons->addWidget(ok_);
  buttons->addWidget(exit);
  layout->addLayout(buttons);

  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
    chosen_ = rows_[static_cast<std::size_t>(row)];
    // The mode "SHOW" only lists.
    if (mode_ != Mode::Show) ok_->setEnabled(true);
  });
  connect(ok_, &QPushButton::clicked, this, &Userchoi::confirm);
  connect(exit, &QPushButton::clicked, this, [this] { leave(); });
  rebuild();
}

void Userchoi::rebuild() {
  list_->clear();
  chosen_.reset();
  ok_->setEnabled(false);
  try {
    rows_ = admin_.userRows();
  } catch (const table::TableError& e) {
    rows_.clear();
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), QString::fromUtf8(kAdminTitle));
  }
  for (const auto& row : rows_) {
    auto* item = new QListWidgetItem(qs(row.text), list_);
    item->setData(Qt::UserRole, static_cast<unsigned>(row.recno));
  }
  count_->setText(QString::number(rows_.size()));
}

void Userchoi::confirm() {
  if (!chosen_ || mode_ == Mode::Show) return;
  const UserRow row = *chosen_;
  list_->clearSelection();
  list_->setCurrentRow(-1);
  chosen_.reset();
  ok_->setEnabled(false);
  if (mode_ == Mode::Modify) {
    Passrigh form(ctx_, row.recno, qs(row.text), this);
    ctx_.forms().run(form);
    return;
  }
  removeChosen(row);
}

void Userchoi::removeChosen(const UserRow& row) {
  const QString title = QString::fromUtf8(kAdminTitle);
  if (!ctx_.interaction.confirm(this, QStringLiteral("请确认是否要删除该用户？"), title)) return;
  const AdminOutcome outcome = admin_.deleteUser(row.recno, row.code);
  if (outcome.notice) showAdminNotice(ctx_.interaction, this, *outcome.notice);
  if (!outcome.done) return;
  ctx_.interaction.stop(this, qs(outcome.note), title);
  rebuild();
}

}  // namespace lanshan::admin
