/*
 * Renders a report in two passes over the same template: the first measures the bands and settles
 * the pages, the second draws them. Field names are resolved before either pass, and nothing is
 * drawn if one is missing or a band is too tall. Positions stay in millimetres until an element is
 * drawn, while text is measured with the device's own font metrics. Both passes must wrap text to
 * the same width and with the same style, or the measured heights would not match the lines drawn.
 */
#include "report/report_renderer.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "report/report_fonts.h"
#include "report/text_fit.h"

namespace lanshan::report {
namespace {

bool isText(ElementKind k) {
  return k == ElementKind::Text || k == ElementKind::Field || k == ElementKind::Variable ||
         k == ElementKind::PageNumber || k == ElementKind::Date;
}

// An empty format leaves the value as it is. Otherwise each {value} is replaced, so "No. {value}"
// with 12 gives "No. 12", and a format without the mark prints unchanged whatever the value.
QString applyFormat(const QString& format, const QString& value) {
  if (format.isEmpty()) return value;
  QString out = format;
  return out.replace("{value}", value);
}

template <typename F>
void forEachBand(const ReportTemplate& t, F&& f) {
  for (const auto* b : {&t.title, &t.pageHeader, &t.columnHeader, &t.detail, &t.pageFooter,
                        &t.summary})
    if (*b) f(**b);
  for (const Group& g : t.groups) {
    if (g.header) f(*g.header);
    if (g.footer) f(*g.footer);
  }
}

// A cell reaches the band's actual bottom unless it has a height of its own.
double cellHeight(const Element& e, double bandHeight) {
  // In a band that grew to 12 mm, an element at y 2 without a height of its own gets 10 mm. The
  // lower limit of 0 covers an element that starts below the band's bottom.
  return e.height > 0 ? e.height : std::max(0.0, bandHeight - e.y);
}

}  // namespace

ReportRenderer::ReportRenderer(const Report& report, const RowSource& rows,
                               const ReportVariables& variables, QPagedPaintDevice& device,
                               const RenderOptions& options)
    : report_(report), t_(report.definition()), rows_(rows), variables_(variables),
      device_(device), options_(options) {}

ReportRenderer::~ReportRenderer() = default;

// Must run once before measuring or drawing: it fills the field indexes that textOf() looks up and
// the group fields that the pagination reads. Each missing name is reported once, however many
// elements use it; an empty result means that all were found.
QString ReportRenderer::checkFields() {
  QStringList missing;
  forEachBand(t_, [&](const Band& band) {
    for (const Element& e : band.elements) {
      if (e.kind != ElementKind::Field) continue;
      const int index = rows_.fieldIndex(e.name);
      if (index < 0 && !missing.contains(e.name)) missing << e.name;
      fieldIndex_[&e] = index;
    }
  });
  for (const Group& g : t_.groups) {
    const int index = rows_.fieldIndex(g.field);
    if (index < 0 && !missing.contains(g.field)) missing << g.field;
    groupFields_.push_back(index);
  }
  if (missing.isEmpty()) return {};
  return QString("报表“%1”所用的字段 %2 在打印工作表中没有！")
      .arg(report_.name(), missing.join("、"));
}

// Built at first use and kept by the element's address, so an element printed on a thousand rows
// resolves its font once. The metrics belong to the device, which must have its final resolution
// by then.
const ReportRenderer::Style& ReportRenderer::style(const Element& e) {
  auto it = styles_.find(&e);
  if (it == styles_.end()) {
    QFont font = ReportFonts::resolve(e.font, t_.font);
    auto s = std::make_unique<Style>(Style{font, QFontMetricsF(font, &device_)});
    it = styles_.emplace(&e, std::move(s)).first;
  }
  return *it->second;
}

double ReportRenderer::measure(const Band& band, int row) {
  double height = band.height;
  for (const Element& e : band.elements) {
    // Only wrapped text can make a band grow; other text is cut to one line. Page numbers are left
    // out because the page count is not known until the pagination, which calls this method, has
    // ended.
    if (!isText(e.kind) || e.overflow != Overflow::Wrap || e.kind == ElementKind::PageNumber)
      continue;
    const Style& s = style(e);
    const double width = px(e.width - 2 * e.padding);
    const qsizetype lines = TextFit::wrap(textOf(e, row, 0), s.metrics, width).size();
    // The last term is 0.5 mm of space above and below the text. Three lines of 40 dots at 8 dots
    // per mm, in an element at y 1, need 1 + 15 + 1 = 17 mm.
    const double needed = e.y + (lines * s.metrics.lineSpacing()) / dpmmY_ + 2 * 0.5;
    height = std::max(height, needed);
  }
  return height;
}

QString ReportRenderer::textOf(const Element& e, int row, int page) const {
  switch (e.kind) {
    case ElementKind::Text: return e.text;
    case ElementKind::Field: {
      const int index = fieldIndex_.at(&e);
      // Row -1, as on an empty table, formats an empty value, so the fixed words of the format
      // still print.
      return applyFormat(e.format, row >= 0 ? rows_.value(row, index) : QString());
    }
    case ElementKind::Variable: return applyFormat(e.format, variables_.value(e.name));
    case ElementKind::PageNumber: {
      QString out = e.format;
      // The closing brace keeps the two marks apart: replacing {page} does not touch {pages}.
      return out.replace("{page}", QString::number(page))
          .replace("{pages}", QString::number(pageCount_));
    }
    case ElementKind::Date: return options_.today.toString(e.format);
    default: return {};
  }
}

QString ReportRenderer::overflowMessage(const BandOverflow& o) const {
  // Rows count from 0 inside and from 1 for the operator; a band without a row leaves the phrase
  // out.
  const QString row = o.row >= 0 ? QString("第 %1 行的").arg(o.row + 1) : QString();
  return QString("报表“%1”中%2报表带 %3 内容过多，需高 %4 毫米，一页只能容纳 %5 毫米，"
                 "无法完整打印，本次没有打印！")
      .arg(report_.name(), row, o.band->name)
      .arg(o.height, 0, 'f', 1)
      .arg(std::max(0.0, o.room), 0, 'f', 1);
}

RenderResult ReportRenderer::run() {
  if (QString missing = checkFields(); !missing.isEmpty()) return {0, missing};
  // The layout is set before the resolution and the printable height are read, since both the
  // pagination and the drawing rest on these values.
  device_.setPageLayout(report_.pageLayout());
  // An inch is 25.4 mm, so 600 dots per inch give about 23.6 dots per mm.
  dpmm_ = device_.logicalDpiX() / 25.4;
  dpmmY_ = device_.logicalDpiY() / 25.4;
  const QPageLayout layout = device_.pageLayout();
  const double contentHeight = layout.paintRect(QPageLayout::Millimeter).height();

  std::optional<BandOverflow> overflow;
  const std::vector<LaidOutPage> pages = ReportLayout::paginate(
      t_, rows_, groupFields_, contentHeight,
      [this](const Band& band, int row) { return measure(band, row); }, &overflow);
  // Nothing is printed rather than a page that loses text.
  if (overflow) return {0, overflowMessage(*overflow)};
  // Set between the two passes, because the page numbers drawn below print the total.
  pageCount_ = static_cast<int>(pages.size());

  QPainter painter;
  // The third value of the result is set to true where the device fails; a missing field or a band
  // that is too tall leaves it unset.
  if (!painter.begin(&device_))
    return {0, QString("报表“%1”无法输出到打印机或文件！").arg(report_.name()), true};
  for (int p = 0; p < pageCount_; ++p) {
    // Beginning the painter already opens the first page, so a new one is asked for only from the
    // second on. A failure at index p reports the p pages before it.
    if (p > 0 && !device_.newPage()) {
      painter.end();
      return {p, QString("报表“%1”第 %2 页无法输出！").arg(report_.name()).arg(p + 1), true};
    }
    paintPage(painter, pages[static_cast<std::size_t>(p)], p + 1);
  }
  // Ending the painter can fail as well, so the result counts as good only after it.
  if (!painter.end())
    return {pageCount_, QString("报表“%1”无法输出到打印机或文件！").arg(report_.name()), true};
  return {pageCount_, {}};
}

void ReportRenderer::paintPage(QPainter& painter, const LaidOutPage& page, int pageNumber) {
  for (const PlacedBand& placed : page.bands)
    for (const Element& e : placed.band->elements) paintElement(painter, e, placed, pageNumber);
}

void ReportRenderer::paintElement(QPainter& painter, const Element& e, const PlacedBand& placed,
                                  int page) {
  const double top = placed.y + e.y;
  if (e.kind == ElementKind::Line) {
    painter.setPen(QPen(Qt::black, px(e.lineWidth)));
    // A stretched line follows the band's actual height: in a band placed at 100 mm that grew to
    // 18 mm it ends at 118, whatever y2 says.
    const double y2 = e.stretch ? placed.y + placed.height : placed.y + e.y2;
    painter.drawLine(QPointF(px(e.x), pxY(top)), QPointF(px(e.x2), pxY(y2)));
    return;
  }
  const double h = e.stretch ? placed.height - e.y : cellHeight(e, placed.height);
  const QRectF cell(px(e.x), pxY(top), px(e.width), pxY(h));
  if (e.kind == ElementKind::Box) {
    painter.setPen(QPen(Qt::black, px(e.lineWidth)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    return;
  }
  if (e.kind == ElementKind::Picture) {
    // The picture keeps its proportions and sits at the cell's top left: 200 by 100 in a cell of
    // 300 by 300 is drawn 300 by 150.
    const QSizeF fitted = QSizeF(e.image.size()).scaled(cell.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(cell.topLeft(), fitted), e.image);
    paintBorder(painter, e, cell);
    return;
  }
  paintText(painter, e, cell, textOf(e, placed.row, page));
  paintBorder(painter, e, cell);
}

void ReportRenderer::paintText(QPainter& painter, const Element& e, const QRectF& cell,
                               const QString& text) {
  if (text.isEmpty()) return;
  const Style& s = style(e);
  const double width = px(e.width - 2 * e.padding);
  const QStringList lines = e.overflow == Overflow::Wrap
                                ? TextFit::wrap(text, s.metrics, width)
                                : QStringList{TextFit::cut(text, s.metrics, width)};
  const double lineHeight = s.metrics.lineSpacing();
  // Line spacing includes the leading, which the last line does not need. Two lines of spacing 50
  // with leading 4 make a block of 96, and centring it in a cell of 120 starts it 12 down.
  const double block = lineHeight * lines.size() - s.metrics.leading();
  double y = cell.top();
  if (e.valign == VAlign::Center) y += (cell.height() - block) / 2;
  if (e.valign == VAlign::Bottom) y += cell.height() - block - pxY(0.5);
  if (e.valign == VAlign::Top) y += pxY(0.5);
  painter.setFont(s.font);
  painter.setPen(Qt::black);
  const double left = cell.left() + px(e.padding);
  for (const QString& line : lines) {
    double x = left;
    if (e.align != HAlign::Left) {
      const double free = width - s.metrics.horizontalAdvance(line);
      x += e.align == HAlign::Right ? free : free / 2;
    }
    // drawText takes the baseline, so the ascent is added to the top of the line.
    painter.drawText(QPointF(x, y + s.metrics.ascent()), line);
    y += lineHeight;
  }
}

void ReportRenderer::paintBorder(QPainter& painter, const Element& e, const QRectF& cell) {
  if (e.border.isEmpty()) return;
  painter.setPen(QPen(Qt::black, px(e.lineWidth)));
  if (e.border.contains('L')) painter.drawLine(cell.topLeft(), cell.bottomLeft());
  if (e.border.contains('T')) painter.drawLine(cell.topLeft(), cell.topRight());
  if (e.border.contains('R')) painter.drawLine(cell.topRight(), cell.bottomRight());
  if (e.border.contains('B')) painter.drawLine(cell.bottomLeft(), cell.bottomRight());
}

}  // namespace lanshan::report
