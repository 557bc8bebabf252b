/*
 * Holds the working state of a single rendering: the indexes, fonts and page count found on the
 * way to the drawing. An object serves one run(), since a second would append the group fields
 * again.
 */
#pragma once
// Paints one report: measures and paginates the bands, then draws every
// page onto the device. Used by Report::render.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "report/report.h"
#include "report/report_layout.h"

class QPainter;
class QPagedPaintDevice;

namespace lanshan::report {

class ReportRenderer {
 public:
  ReportRenderer(const Report& report, const RowSource& rows, const ReportVariables& variables,
                 QPagedPaintDevice& device, const RenderOptions& options);
  ~ReportRenderer();
  RenderResult run();

 private:
  struct Style {
    QFont font;
    QFontMetricsF metrics;
  };

  QString checkFields();
  QString overflowMessage(const BandOverflow& overflow) const;
  const Style& style(const Element& e);
  double measure(const Band& band, int row);
  QString textOf(const Element& e, int row, int page) const;
  void paintPage(QPainter& painter, const LaidOutPage& page, int pageNumber);
  void paintElement(QPainter& painter, const Element& e, const PlacedBand& placed, int page);
  void paintText(QPainter& painter, const Element& e, const QRectF& cell, const QString& text);
  void paintBorder(QPainter& painter, const Element& e, const QRectF& cell);
  // Across and down have separate scales, because a device may have different resolutions in the
  // two directions.
  double px(double mm) const { return mm * dpmm_; }
  double pxY(double mm) const { return mm * dpmmY_; }

  // The references below are not owned; the report, rows, variables and device must outlive the
  // renderer.
  const Report& report_;
  const ReportTemplate& t_;
  const RowSource& rows_;
  const ReportVariables& variables_;
  QPagedPaintDevice& device_;
  RenderOptions options_;
  double dpmm_ = 1;
  double dpmmY_ = 1;
  // Stays 0 until the pagination is done.
  int pageCount_ = 0;
  // Both maps are keyed by the element's address, so the template must not change or move its
  // elements during a run.
  std::unordered_map<const Element*, int> fieldIndex_;
  std::unordered_map<const Element*, std::unique_ptr<Style>> styles_;
  std::vector<int> groupFields_;
};

}  // namespace lanshan::report
