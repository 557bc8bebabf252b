#pragma once
// Paints a row of the person list PCHOICE as three columns: the ID, the
// name and the photo mark, each at the same place on every row. The row's
// text (as PersonList::rowText makes it, padded by GBK bytes) stays the
// item's text; padding by bytes alone would leave the photo marks jagged in
// a font whose Chinese characters are not two digits wide.
#include <QStringList>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace lanshan::applicants {

class PersonRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The row's text cut into its columns, each without its padding.
  static QStringList cells(const QString& rowText);
  // Where each column begins, from the row's left edge.
  static std::vector<int> columnLefts(const QFontMetrics& fm);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace lanshan::applicants
