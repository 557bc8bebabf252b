/*
 * Holds each of the two lists twice: as a vector of rows, which draft() reads, and as a list
 * widget, which the operator sees. Row i of a widget and element i of its vector must be the same
 * sub-committee, so setCandidates, setChosen and moveRow change both together. The digits and the
 * name take another way, through binding_ to and from a CommitteeDraft. Loading the lists and
 * loading the typed fields are separate calls, and draft() joins the two again.
 */
#include "admin/initial_committee_editor.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "data/initial_committee_tables.h"
#include "text/gbk.h"
#include "ui/text_editor.h"

namespace lanshan::admin {

InitialCommitteeEditor::InitialCommitteeEditor(QWidget* parent) : QWidget(parent) {
  auto* layout = new QGridLayout(this);
  auto* fixed = new QLineEdit(QStringLiteral("4"), this);
  fixed->setObjectName("CODE4");
  fixed->setReadOnly(true);
  fixed->setFocusPolicy(Qt::NoFocus);
  fixed->setMaximumWidth(24);
  // The two digits after the fixed "4" of the code.
  digits_ = new ui::TextEditor(QStringLiteral("CODE"), 2, ui::TextEditor::Kind::Digits, this);
  // A character GBK cannot hold is refused as it is typed, with a word.
  name_ = new ui::TextEditor(data::InitialCommitteeTables::pointerStructure(), "NAME",
                             ui::TextEditor::Kind::Text, this);
  // textEdited follows the user's edits and not QLineEdit::setText, so the setText inside
  // limitName does not call limitName again.
  connect(name_, &QLineEdit::textEdited, this, &InitialCommitteeEditor::limitName);
  binding_.bind(*digits_);
  binding_.bind(*name_);

  candidateList_ = new QListWidget(this);
  candidateList_->setObjectName("LIST1");
  chosenList_ = new QListWidget(this);
  chosenList_->setObjectName("LIST2");
  toChosen_ = new QPushButton(QStringLiteral(">>"), this);
  toChosen_->setObjectName("MOVE_RIGHT");
  toCandidates_ = new QPushButton(QStringLiteral("<<"), this);
  toCandidates_->setObjectName("MOVE_LEFT");
  toChosen_->setEnabled(false);
  toCandidates_->setEnabled(false);

  auto* codeRow = new QHBoxLayout;
  codeRow->addWidget(fixed);
  codeRow->addWidget(digits_);
  codeRow->addStretch();
  layout->addWidget(new QLabel(QStringLiteral("代码"), this), 0, 0);
  layout->addLayout(codeRow, 0, 1);
  layout->addWidget(new QLabel(QStringLiteral("名称"), this), 1, 0);
  layout->addWidget(name_, 1, 1, 1, 3);
  layout->addWidget(new QLabel(QStringLiteral("可选的小类评委会"), this), 2, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("已选的小类评委会"), this), 2, 3);
  layout->addWidget(candidateList_, 3, 0, 2, 2);
  layout->addWidget(toChosen_, 3, 2);
  layout->addWidget(toCandidates_, 4, 2);
  layout->addWidget(chosenList_, 3, 3, 2, 1);

  // The buttons follow the selection, made by the mouse or the arrow keys.
  for (const auto& pair :
       {std::pair{candidateList_, toChosen_}, std::pair{chosenList_, toCandidates_}}) {
    QListWidget* list = pair.first;
    QPushButton* button = pair.second;
    showTenRows(list);
    connect(list, &QListWidget::itemSelectionChanged, button,
            [list, button] { button->setEnabled(!list->selectedItems().isEmpty()); });
  }
  connect(toChosen_, &QPushButton::clicked, this, [this] {
    moveRow(candidateList_, candidates_, chosenList_, chosen_, toChosen_);
  });
  connect(toCandidates_, &QPushButton::clicked, this, [this] {
    moveRow(chosenList_, chosen_, candidateList_, candidates_, toCandidates_);
  });
}

// An empty list has no row to measure, so a sample item is added and cleared again; call this
// before the list is filled. With rows of 18 pixels and a frame of 1 the minimum is 10 * 18 + 2 *
// 1 = 182, plus the horizontal scroll bar, which would otherwise cover part of the tenth row.
void InitialCommitteeEditor::showTenRows(QListWidget* list) {
  list->addItem(QStringLiteral("国"));
  const int row = list->sizeHintForRow(0);
  list->clear();
  list->setMinimumHeight(10 * row + 2 * list->frameWidth() +
                         list->horizontalScrollBar()->sizeHint().height());
}

void InitialCommitteeEditor::fill(QListWidget* list, const std::vector<SubCommitteeRow>& rows) {
  list->clear();
  for (const auto& row : rows) {
    auto* item = new QListWidgetItem(QString::fromStdString(row.name));
    // The code stays with the item when moveRow hands it to the other widget.
    item->setData(Qt::UserRole, QString::fromStdString(row.code));
    list->addItem(item);
  }
}

void InitialCommitteeEditor::setCandidates(std::vector<SubCommitteeRow> rows) {
  candidates_ = std::move(rows);
  fill(candidateList_, candidates_);
  // No row of the new list is selected yet, whatever was selected in the old one.
  toChosen_->setEnabled(false);
}

void InitialCommitteeEditor::setChosen(std::vector<SubCommitteeRow> rows) {
  chosen_ = std::move(rows);
  fill(chosenList_, chosen_);
  toCandidates_->setEnabled(false);
}

void InitialCommitteeEditor::show(const CommitteeDraft& d) { binding_.load(d); }

// The rows dropped from the chosen list do not return to the candidates; setCandidates must be
// called to offer them again.
void InitialCommitteeEditor::clear() {
  binding_.load({});
  setChosen({});
}

std::vector<ui::FieldEditor*> InitialCommitteeEditor::editors() const { return {digits_, name_}; }

CommitteeDraft InitialCommitteeEditor::draft() const {
  CommitteeDraft d;
  binding_.read(d);
  // binding_ knows the two typed fields only, so the members are added here, in the order of the
  // chosen list.
  for (const auto& row : chosen_) d.members.push_back(row.code);
  return d;
}

// The vectors move first, because the mover decides the position; the widget item then goes to
// that same position. A change to one side alone would make later row numbers point at the wrong
// sub-committee.
void InitialCommitteeEditor::moveRow(QListWidget* from, std::vector<SubCommitteeRow>& fromRows,
                                     QListWidget* to, std::vector<SubCommitteeRow>& toRows,
                                     QPushButton* used) {
  const QList<QListWidgetItem*> selected = from->selectedItems();
  if (selected.isEmpty()) return;
  const int row = from->row(selected.front());
  // The widget's row number is about to index the vector, and the mover throws on an index past
  // its end.
  if (row < 0 || static_cast<std::size_t>(row) >= fromRows.size()) return;
  const std::size_t at =
      InitialCommitteeMover::move(fromRows, static_cast<std::size_t>(row), toRows);
  // takeItem gives up ownership of the item and insertItem passes it to the other list, so nothing
  // is deleted or created.
  QListWidgetItem* item = from->takeItem(row);
  to->insertItem(static_cast<int>(at), item);
  item->setSelected(false);
  from->clearSelection();
  // Taking a row out can make its neighbour current, so selection and current row are both
  // cleared; a second click then cannot move a row nobody chose.
  from->setCurrentRow(-1);
  used->setEnabled(false);
}

// Cuts from the end, even when the excess was typed in the middle. The width counts GBK bytes:
// under a limit of 20, eleven Chinese characters take 22 and one is cut.
void InitialCommitteeEditor::limitName() {
  const std::string typed = name_->text().toStdString();
  if (text::gbkWidth(typed) <= data::InitialCommitteeTables::kNameWidth) return;
  const int cursor = name_->cursorPosition();
  name_->setText(QString::fromStdString(
      text::cutToWidth(typed, data::InitialCommitteeTables::kNameWidth)));
  // setText puts the cursor at the end, so the old position is restored, held within the shortened
  // text.
  name_->setCursorPosition(std::min(cursor, static_cast<int>(name_->text().size())));
}

}  // namespace lanshan::admin
