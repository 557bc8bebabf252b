/*
 * Splits the padded text of a list row back into ID, name and photo mark and draws each part at a
 * fixed left edge. cells() undoes the padding and columnLefts() measures the edges from the font
 * alone, so the rows line up whatever they contain. paint() and sizeHint() both use the two, which
 * keeps the reserved width in line with what is drawn.
 */
#include "applicants/person_row_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include "text/gbk.h"

namespace lanshan::applicants {
namespace {

// The ID (18 characters) and the name (8 bytes), each with two blanks.
constexpr std::size_t kIdBytes = 20;
constexpr std::size_t kNameBytes = 10;
constexpr int kGap = 2;  // blanks between the columns

// The cut is counted in GBK bytes, but the erasure uses the length of the piece itself, which is
// UTF-8. A name of three Chinese characters with its four blanks is 10 bytes wide in GBK and 9 + 4
// = 13 bytes long here.
QString take(std::string& rest, std::size_t bytes) {
  const std::string head = text::cutToWidth(rest, bytes);
  rest.erase(0, head.size());
  return QString::fromStdString(head).trimmed();
}

}  // namespace

QStringList PersonRowDelegate::cells(const QString& rowText) {
  std::string rest = rowText.toStdString();
  QStringList out;
  out << take(rest, kIdBytes);
  out << take(rest, kNameBytes);
  out << QString::fromStdString(rest).trimmed();
  return out;
}

std::vector<int> PersonRowDelegate::columnLefts(const QFontMetrics& fm) {
  const int gap = fm.horizontalAdvance(QString(kGap, QLatin1Char(' ')));
  const int id = fm.horizontalAdvance(QString(18, QLatin1Char('0'))) + gap;
  // Four Chinese characters, or eight letters, whichever the font makes wider.
  const int name = std::max(fm.horizontalAdvance(QString(4, QChar(0x4E2D))),
                            fm.horizontalAdvance(QString(8, QLatin1Char('W')))) + gap;
  // With digits, blanks and W all 8 pixels wide and Chinese characters 16, the gap is 16, the ID
  // column 144 + 16 = 160 and the name column 64 + 16 = 80, giving 0, 160 and 240. There is one
  // edge for each part from cells().
  return {0, id, id + name};
}

void PersonRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem o(option);
  initStyleOption(&o, index);
  const QString rowText = o.text;
  // With the text taken out, the style draws only the rest of the item, such as the selection
  // background; otherwise the unsplit row would show beneath the columns.
  o.text.clear();
  const QWidget* widget = o.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &o, painter, widget);

  const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &o, widget);
  const QStringList parts = cells(rowText);
  const std::vector<int> lefts = columnLefts(o.fontMetrics);
  painter->save();
  painter->setFont(o.font);
  painter->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                   : QPalette::Text));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QRect cell = text.adjusted(lefts[static_cast<std::size_t>(i)], 0, 0, 0);
    painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
  }
  painter->restore();
}

QSize PersonRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const QStringList parts = cells(index.data().toString());
  // The base hint measures the unsplit text, which can be narrower than the columns, so the larger
  // width wins.
  const int width = columnLefts(option.fontMetrics).back() +
                    option.fontMetrics.horizontalAdvance(parts.back()) + 8;
  size.setWidth(std::max(size.width(), width));
  return size;
}

}  // namespace lanshan::applicants
