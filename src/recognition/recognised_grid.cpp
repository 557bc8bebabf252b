/*
 * Shows a list of persons and turns clicks and keys into signals, leaving sorting and marking to
 * its owner. Table row i always stands for `rows_[i]`, and `current()` and the mark signals depend
 * on that, so the widget's own sorting must stay off. An optional mark column shifts the data
 * columns one to the right, and each use of a column number allows for it.
 */
#include "recognition/recognised_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace lanshan::recognition {
namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// The order behind a data column (0 name … 5 level); nullopt for sex.
std::optional<data::PerbOrder> orderOf(int dataColumn) {
  // Indexed by data column, so the entries must follow the order of the headings; the null entry
  // is the sex column.
  static const char* const names[] = {"PBNAME", "PBID", nullptr, "PBCMPY", "PBCLASS", "PBLEVEL"};
  if (dataColumn < 0 || dataColumn > 5 || !names[dataColumn]) return std::nullopt;
  return data::Perb::order(names[dataColumn]);
}
}  // namespace

RecognisedGrid::RecognisedGrid(bool markColumn, QWidget* parent)
    : QTableWidget(parent), markColumn_(markColumn) {
  setObjectName("grid");
  QStringList headings;
  if (markColumn_) headings << QString();
  headings << QStringLiteral("姓  名") << QStringLiteral("身份证号码") << QStringLiteral("性别")
           << QStringLiteral("所  属  单  位") << QStringLiteral("认定类别")
           << QStringLiteral("认定级别");
  // The columns must exist first, since labels are given only to columns already there.
  setColumnCount(static_cast<int>(headings.size()));
  setHorizontalHeaderLabels(headings);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab leaves the grid for the next field
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setSectionsClickable(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    // With the mark column, section 4 is data column 3, the work unit, and the mark heading itself
    // gives -1, which has no order.
    if (auto order = orderOf(section - (markColumn_ ? 1 : 0))) emit orderAsked(*order);
  });
  connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (markColumn_ && column == 0 && row >= 0 && row < static_cast<int>(rows_.size()))
      emit markClicked(rows_[static_cast<std::size_t>(row)].recno);
  });
}

void RecognisedGrid::setRows(std::vector<RecognisedGridRow> rows) {
  // Replaced before the widget is touched, because the calls below can signal a cell change whose
  // listener reads `current()`.
  rows_ = std::move(rows);
  setRowCount(static_cast<int>(rows_.size()));
  const int first = markColumn_ ? 1 : 0;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const RecognisedGridRow& r = rows_[static_cast<std::size_t>(i)];
    // Every refill starts with blank marks, so the owner has to call `setMarked()` again
    // afterwards. `setItem` takes ownership and deletes the item it replaces.
    if (markColumn_) setItem(i, 0, new QTableWidgetItem(QString()));
    const std::string cells[] = {r.name, r.id, r.sex, r.company, r.className, r.levelName};
    for (int c = 0; c < 6; ++c) setItem(i, first + c, new QTableWidgetItem(q(cells[c])));
  }
  if (!rows_.empty()) setCurrentCell(0, first);
  resizeColumnsToContents();
}

void RecognisedGrid::keyPressEvent(QKeyEvent* event) {
  // Plain Space ends here even with no current row; Space with a modifier goes to the base class.
  if (markColumn_ && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
    if (const auto row = current()) emit markClicked(row->recno);
    return;
  }
  QTableWidget::keyPressEvent(event);
}

// Returns a copy, so a caller may go on using the row after the grid is refilled.
std::optional<RecognisedGridRow> RecognisedGrid::current() const {
  const int row = currentRow();
  if (row < 0 || row >= static_cast<int>(rows_.size())) return std::nullopt;
  return rows_[static_cast<std::size_t>(row)];
}

// Takes the complete set, not a change to it: a row whose record number is absent loses its mark,
// and numbers not shown are ignored.
void RecognisedGrid::setMarked(const std::set<std::uint32_t>& recnos) {
  if (!markColumn_) return;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    const bool on = recnos.count(rows_[static_cast<std::size_t>(i)].recno) != 0;
    if (QTableWidgetItem* it = item(i, 0)) {
      it->setText(on ? QStringLiteral("■") : QString());
      it->setBackground(on ? QBrush(Qt::black) : QBrush());
    }
  }
}

}  // namespace lanshan::recognition
