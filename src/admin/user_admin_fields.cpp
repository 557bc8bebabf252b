/*
 * Builds the widgets that the user administration forms have in common and converts the rights
 * boxes to a number and back. The six boxes travel as an array in which index i stands for right i
 * + 1, and rightsBoxes, rightsOfBoxes and tickRights all rely on that order. captionedRows and
 * confirmRow return layouts that belong to no widget yet; layOutRightsForm gives them their place
 * in the form.
 */
#include "admin/user_admin_fields.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/rights_word.h"
#include "ui/text_editor.h"
#include "ui/messshow.h"
#include "ui/password_field.h"

namespace lanshan::admin {
ui::TextEditor* userDigitField(QWidget* parent, const char* objectName, int positions,
                               bool masked) {
  auto* e = new ui::TextEditor(QString::fromLatin1(objectName), positions,
                               ui::TextEditor::Kind::DigitsOrBlank, parent);
  if (masked) ui::showAsStars(e);
  return e;
}

ui::TextEditor* userTextField(QWidget* parent, const char* objectName, int bytes) {
  return new ui::TextEditor(QString::fromLatin1(objectName), bytes, ui::TextEditor::Kind::Text,
                            parent);
}

std::array<QCheckBox*, 6> rightsBoxes(QWidget* parent, QGridLayout* grid, int row) {
  std::array<QCheckBox*, 6> boxes{};
  for (int i = 0; i < kRightCount; ++i) {
    auto* box = new QCheckBox(QString::fromUtf8(kRightCaptions[static_cast<std::size_t>(i)]), parent);
    box->setObjectName(QStringLiteral("chkRight%1").arg(i + 1));
    // Two boxes share a grid row: with row 0, i = 3 (right 4) lands in row 0 + 3 / 2 = 1, column 3
    // % 2 = 1.
    grid->addWidget(box, row + i / 2, i % 2);
    boxes[static_cast<std::size_t>(i)] = box;
  }
  return boxes;
}

int rightsOfBoxes(const std::array<QCheckBox*, 6>& boxes) {
  std::array<bool, 6> ticked{};
  for (std::size_t i = 0; i < boxes.size(); ++i) ticked[i] = boxes[i]->isChecked();
  return UserAdmin::rightsOfBoxes(ticked);
}

// The inverse of rightsOfBoxes, with bit i for box i + 1. Rights 5, binary 101, tick boxes 1 and 3
// and clear the other four; bits above the sixth are ignored.
void tickRights(const std::array<QCheckBox*, 6>& boxes, int rights) {
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(((rights >> i) & 1) != 0);
}

QGridLayout* captionedRows(QWidget* parent,
                           std::initializer_list<std::pair<QString, QWidget*>> rows) {
  auto* grid = new QGridLayout;
  int row = 0;
  for (const auto& [caption, field] : rows) {
    grid->addWidget(new QLabel(caption, parent), row, 0);
    grid->addWidget(field, row, 1);
    ++row;
  }
  return grid;
}

ConfirmRow confirmRow(QWidget* parent, const QString& okCaption) {
  ConfirmRow r{};
  r.ok = new QPushButton(okCaption, parent);
  r.ok->setObjectName("cmdOk");
  // The form that uses this row has to enable the button itself.
  r.ok->setEnabled(false);
  r.exit = new QPushButton(QStringLiteral("退出"), parent);
  r.exit->setObjectName("cmdExit");
  r.note = new QLabel(parent);
  r.note->setObjectName("lblNote");
  r.buttons = new QHBoxLayout;
  r.buttons->addWidget(r.ok);
  r.buttons->addWidget(r.exit);
  return r;
}

void layOutRightsForm(QWidget* form, QGridLayout* rows, QGridLayout* rights,
                      const ConfirmRow& confirm) {
  // Passing the form installs this as its layout, which then owns the nested ones, so the form
  // must not have a layout already.
  auto* layout = new QVBoxLayout(form);
  layout->addLayout(rows);
  layout->addWidget(new QLabel(QStringLiteral("权限分配:"), form));
  layout->addLayout(rights);
  layout->addWidget(confirm.note);
  layout->addLayout(confirm.buttons);
}

void showAdminNotice(ui::Interaction& interaction, QWidget* parent, const AdminNotice& notice) {
  if (notice.kind == AdminNotice::Kind::Window) {
    ui::Messshow::show(interaction, parent, qs(notice.text), qs(notice.title));
    return;
  }
  interaction.message(parent, qs(notice.text), qs(notice.title),
                      notice.stopIcon ? ui::Icon::Stop : ui::Icon::None, ui::Buttons::Ok);
}

}  // namespace lanshan::admin
