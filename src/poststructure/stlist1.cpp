/*
 * Offers the given units for choice and keeps the one taken in chosen_, which the caller reads
 * after the form closes. The form works on its own copy of the lines, so the caller's vector need
 * not outlive the constructor.
 */
#include "poststructure/stlist1.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lanshan::poststructure {

Stlist1::Stlist1(ui::Context& ctx, const std::vector<NamedUnit>& lines, QWidget* parent)
    : SystemForm(ctx, {"STLIST1", QStringLiteral("下属单位列表"), {}}, parent), lines_(lines) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("请选择打印岗位结构数据的单位"), this));
  list_ = new QTreeWidget(this);
  list_->setObjectName("lstUnits");
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QStringLiteral("　编　码"), QStringLiteral("单    位    名    称")});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // One item per line in the same order, so the tree index found on confirming also indexes
  // lines_. Sorting the tree would break this.
  for (const auto& l : lines_)
    new QTreeWidgetItem(list_, {QString::fromStdString(l.code), QString::fromStdString(l.name)});
  // Thirteen lines at once; more scroll.
  list_->setMinimumHeight(list_->fontMetrics().height() * 15);
  layout->addWidget(list_);
  auto* ok = new QPushButton(QStringLiteral("确  定"), this);
  ok->setObjectName("cmdOk");
  ok->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("放  弃"), this);
  cancel->setObjectName("cmdCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  // The button starts disabled and follows the current item, going off again if there is none.
  connect(list_, &QTreeWidget::currentItemChanged, this,
          [ok](QTreeWidgetItem* item) { ok->setEnabled(item != nullptr); });
  connect(ok, &QPushButton::clicked, this, [this] {
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    // Without a current item the row is -1, which must not reach the index below.
    if (row < 0) return;
    chosen_ = lines_[static_cast<std::size_t>(row)];
    leave(QDialog::Accepted);
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    chosen_.reset();
    leave(QDialog::Rejected);
  });
}

}  // namespace lanshan::poststructure
