#pragma once
// The fields and boxes the user administration forms share: digit fields
// (passwords shown as "*"), the name field counted in GBK bytes, the six
// rights boxes, and showing what the rules return.
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>

#include "admin/user_admin.h"
#include "ui/interaction.h"

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::admin {

// A field of `positions` digit positions (a position may stay blank);
// `masked` shows every typed digit as "*".
ui::TextEditor* userDigitField(QWidget* parent, const char* objectName, int positions, bool masked);

// A text field of at most `bytes` GBK bytes.
ui::TextEditor* userTextField(QWidget* parent, const char* objectName, int bytes);

// The six rights boxes "chkRight1" to "chkRight6" with their captions, laid
// out in `grid` from row `row` on, two to a row.
std::array<QCheckBox*, 6> rightsBoxes(QWidget* parent, QGridLayout* grid, int row);
int rightsOfBoxes(const std::array<QCheckBox*, 6>& boxes);
void tickRights(const std::array<QCheckBox*, 6>& boxes, int rights);

// A grid of captioned rows: the caption in column 0, its field in column 1.
QGridLayout* captionedRows(QWidget* parent,
                           std::initializer_list<std::pair<QString, QWidget*>> rows);

// The confirming button "cmdOk" (disabled at the start), the leaving button
// "cmdExit" ("退出") side by side, and the note line "lblNote".
struct ConfirmRow {
  QPushButton* ok;
  QPushButton* exit;
  QLabel* note;
  QHBoxLayout* buttons;
};
ConfirmRow confirmRow(QWidget* parent, const QString& okCaption);

// The layout of a form that gives rights: the captioned rows, "权限分配:"
// over the rights boxes, the note line and the buttons.
void layOutRightsForm(QWidget* form, QGridLayout* rows, QGridLayout* rights,
                      const ConfirmRow& confirm);

// A box through the interaction service, or the message window MESSSHOW.
void showAdminNotice(ui::Interaction& interaction, QWidget* parent, const AdminNotice& notice);

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace lanshan::admin
