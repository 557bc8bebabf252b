/*
 * Shows a fixed list of units and asks a yes/no question about them. The list is filled once in
 * the constructor, and both buttons end the form through leave. Only the yes button sets yes_
 * beforehand, so the caller reads reportAnyway() after the form has run and gets false for any
 * other way out.
 */
#include "poststructure/stlist2.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lanshan::poststructure {

Stlist2::Stlist2(ui::Context& ctx, const std::vector<NamedUnit>& units, QWidget* parent)
    : SystemForm(ctx, {"STLIST2", QStringLiteral("尚未录入结构比例数据的单位列表"), {}}, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("以下单位的岗位结构数据尚未录入"), this));
  auto* list = new QTreeWidget(this);
  list->setObjectName("lstUnits");
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QStringLiteral("　编　码"), QStringLiteral("单    位    名    称")});
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  for (const auto& u : units)
    new QTreeWidgetItem(list, {QString::fromStdString(u.code), QString::fromStdString(u.name)});
  layout->addWidget(list);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(QStringLiteral("是否上报"), this));
  auto* yes = new QPushButton(QStringLiteral("是"), this);
  yes->setObjectName("cmdYes");
  auto* no = new QPushButton(QStringLiteral("否"), this);
  no->setObjectName("cmdNo");
  buttons->addWidget(yes);
  buttons->addWidget(no);
  layout->addLayout(buttons);
  connect(yes, &QPushButton::clicked, this, [this] {
    yes_ = true;
    leave(QDialog::Accepted);
  });
  connect(no, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
  // Focus starts on the refusing button, so a key that presses the focused button right after
  // opening does not let the report go on.
  no->setFocus();
}

}  // namespace lanshan::poststructure
