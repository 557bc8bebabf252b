/*
 * Builds and refreshes the widgets that the navigators have in common. The form calls putSerialRow
 * and makeButtons first, since layOut and show use the pointers these two set. Whether an audit
 * button was made is the one difference between the roles, and the later steps test its pointer.
 */
#include "evaluation/navigator_frame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/display_boxes.h"
#include "ui/grid_rows.h"
#include "ui/system_form.h"
#include "ui/text_editor.h"

namespace lanshan::evaluation {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

QPushButton* button(QWidget* form, const char* caption, const char* name) {
  auto* b = new QPushButton(q(caption), form);
  b->setObjectName(QString::fromLatin1(name));
  // In a dialog, Qt lets Enter press an auto-default button; switching this off keeps Enter in a
  // field from stepping or quitting.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

void NavigatorFrame::putSerialRow(ui::SystemForm& form, const ui::DisplayBoxes& box,
                                  ui::GridRows& rows) {
  serial = box.sized("SERIALNO", 4, "");
  total = new QLabel(&form);
  total->setObjectName(QStringLiteral("TOTAL"));
  // The box and the total share one widget so that they fill a single cell beside the label.
  auto* serialRow = new QWidget(&form);
  auto* serialLayout = new QHBoxLayout(serialRow);
  serialLayout->setContentsMargins(0, 0, 0, 0);
  serialLayout->addWidget(serial);
  serialLayout->addWidget(total);
  serialLayout->addStretch();
  rows.put({box.label("序号"), serialRow});
}

void NavigatorFrame::makeButtons(ui::SystemForm& form, bool withAudit) {
  previous = button(&form, "前一位", "cmdPrev");
  next = button(&form, "后一位", "cmdNext");
  quit = button(&form, "退出", "cmdQuit");
  form.fields().addPassThrough(quit);
  // In maintenance the pointer stays null, which layOut and show rely on.
  if (withAudit) audit = button(&form, "审核确认", "cmdCheck");
}

void NavigatorFrame::layOut(ui::SystemForm& form, QGridLayout* grid) const {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(previous);
  buttons->addWidget(next);
  if (audit) buttons->addWidget(audit);
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(&form);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

void NavigatorFrame::show(std::uint32_t count, bool canGoBack, bool audited) const {
  total->setText(QStringLiteral("/ ") + QString::number(count));
  previous->setEnabled(canGoBack);
  // The caption names what the next press does: an audited applicant offers the clearing of the
  // mark.
  if (audit) audit->setText(q(audited ? "消除审核" : "审核确认"));
}

}  // namespace lanshan::evaluation
