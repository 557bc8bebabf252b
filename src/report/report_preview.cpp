/*
 * Shows a report in a modal dialog by handing the Paint callback to Qt's preview widget, which
 * calls it whenever it needs the pages drawn. The same callback and the same printer object serve
 * the real print, so both come from one rendering path. The first painting happens inside the
 * constructor, so a caller can learn of a failure before it opens the dialog.
 */
#include "report/report_preview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "report/report_runner.h"
#include "ui/interaction.h"

namespace lanshan::report {
namespace {

QPushButton* button(QWidget* parent, QLayout* layout, const QString& text, const QString& name) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  // Push buttons in a dialog are auto-default otherwise, and Enter could then trigger one of them,
  // such as the print button.
  b->setAutoDefault(false);
  layout->addWidget(b);
  return b;
}

}  // namespace

// The printer is kept by reference and must outlive the dialog, as must whatever the paint
// callback refers to.
ReportPreview::ReportPreview(ui::Interaction& ui, QPrinter& printer, Paint paint,
                             const QString& title, QWidget* parent)
    : QDialog(parent), ui_(ui), printer_(printer), paint_(std::move(paint)) {
  setObjectName("REPORTPREVIEW");
  setWindowTitle(title);
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  layout->addLayout(bar);
  view_ = new QPrintPreviewWidget(&printer_, this);
  view_->setObjectName("preview");
  layout->addWidget(view_, 1);

  QPushButton* print = button(this, bar, "打印", "printButton");
  QPushButton* first = button(this, bar, "首页", "firstPage");
  QPushButton* previous = button(this, bar, "上页", "previousPage");
  QPushButton* next = button(this, bar, "下页", "nextPage");
  QPushButton* last = button(this, bar, "末页", "lastPage");
  QPushButton* zoomIn = button(this, bar, "放大", "zoomIn");
  QPushButton* zoomOut = button(this, bar, "缩小", "zoomOut");
  QPushButton* fitWidth = button(this, bar, "适合宽度", "fitWidth");
  QPushButton* wholePage = button(this, bar, "整页", "wholePage");
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("pageLabel");
  bar->addWidget(pageLabel_);
  bar->addStretch(1);
  QPushButton* close = button(this, bar, "退出", "closeButton");

  // The result of the painting is dropped here, because the signal has no way to return it; a
  // callback that needs to report a failure must do so itself.
  connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { paint_(*p); });
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
  connect(print, &QPushButton::clicked, this, [this] { printReport(); });
  connect(first, &QPushButton::clicked, this, [this] { view_->setCurrentPage(1); });
  // The page number needs no check at either end, since the widget ignores a page outside 1 to its
  // page count.
  connect(previous, &QPushButton::clicked, this,
          [this] { view_->setCurrentPage(view_->currentPage() - 1); });
  connect(next, &QPushButton::clicked, this,
          [this] { view_->setCurrentPage(view_->currentPage() + 1); });
  connect(last, &QPushButton::clicked, this, [this] { view_->setCurrentPage(view_->pageCount()); });
  connect(zoomIn, &QPushButton::clicked, view_, [this] { view_->zoomIn(); });
  connect(zoomOut, &QPushButton::clicked, view_, [this] { view_->zoomOut(); });
  connect(fitWidth, &QPushButton::clicked, view_, &QPrintPreviewWidget::fitToWidth);
  connect(wholePage, &QPushButton::clicked, view_, &QPrintPreviewWidget::fitInView);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  resize(1000, 760);
  // Comes after the connections because it requests the painting at once; made earlier, the
  // request would find no one to draw the pages.
  view_->updatePreview();
}

int ReportPreview::pageCount() const { return view_->pageCount(); }

void ReportPreview::showPageNumber() {
  pageLabel_->setText(QString("第 %1 页，共 %2 页").arg(view_->currentPage()).arg(view_->pageCount()));
}

bool ReportPreview::printReport() {
  if (!ui_.printDialog(this, printer_)) return false;
  const bool printed = paint_(printer_);
  // Only a complete print is mended, and only after the painting has finished.
  if (printed) ReportRunner::mendPrintedFile(printer_);
  // The dialog may have changed the printer's settings, and the preview uses the same printer, so
  // its pages are drawn anew even if the print failed.
  view_->updatePreview();
  return printed;
}

}  // namespace lanshan::report
