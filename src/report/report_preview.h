#pragma once
// The print preview of a report. The operator pages through it, zooms, and
// prints from it; printing asks the printer dialog through the interaction
// service, so that every printer dialog of the program is asked in one way.
#include <QDialog>
#include <functional>

class QPrinter;
class QPrintPreviewWidget;
class QLabel;

namespace lanshan::ui {
class Interaction;
}

namespace lanshan::report {

class ReportPreview : public QDialog {
  Q_OBJECT
 public:
  // `paint` renders the report onto the printer it is given (the preview's
  // pages, or the printer chosen for printing) and returns whether it could.
  using Paint = std::function<bool(QPrinter&)>;

  ReportPreview(ui::Interaction& ui, QPrinter& printer, Paint paint, const QString& title,
                QWidget* parent = nullptr);

  int pageCount() const;
  // Asks the printer dialog, then prints; false when cancelled or failed.
  bool printReport();

 private:
  void showPageNumber();

  ui::Interaction& ui_;
  QPrinter& printer_;
  Paint paint_;
  QPrintPreviewWidget* view_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

}  // namespace lanshan::report
