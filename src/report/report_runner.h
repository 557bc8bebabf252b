#pragma once
// Runs a report template by name from the program folder: as a print
// preview, on a printer after the printer dialog, or into a PDF file. Every
// failure (a missing or malformed template, a work table that cannot be
// read, a file that cannot be written) is shown to the operator in a box
// titled "系统信息" and the call returns false.
#include <QString>
#include <filesystem>

#include "report/report.h"

class QPrinter;
class QWidget;

namespace lanshan::ui {
class Interaction;
}
namespace lanshan::table {
class Table;
}

namespace lanshan::report {

class ReportRunner {
 public:
  explicit ReportRunner(ui::Interaction& ui, RenderOptions options = {});

  // The template file NAME.json in the folder "reports" of the program
  // folder, or in the program folder itself, whatever the case of its name.
  // A name that is not a plain file name gives an empty path.
  static std::filesystem::path templatePath(const QString& name,
                                            const std::filesystem::path& programFolder);
  // Loads without showing anything.
  static LoadResult load(const QString& name, const std::filesystem::path& programFolder);
  // After printing: a printer that wrote a PDF file gets its text layer
  // mended (PdfTextLayer), so text copied out of it reads right.
  static void mendPrintedFile(const QPrinter& printer);

  bool preview(const QString& name, const std::filesystem::path& programFolder,
               const RowSource& rows, const ReportVariables& variables, QWidget* parent);
  bool preview(const QString& name, const std::filesystem::path& programFolder,
               const table::Table& workTable, const ReportVariables& variables, QWidget* parent);

  // Asks the printer dialog (on `printer` when given, else on the default
  // printer) and prints; nothing is printed when it is cancelled.
  bool print(const QString& name, const std::filesystem::path& programFolder,
             const RowSource& rows, const ReportVariables& variables, QWidget* parent,
             QPrinter* printer = nullptr);
  bool print(const QString& name, const std::filesystem::path& programFolder,
             const table::Table& workTable, const ReportVariables& variables, QWidget* parent,
             QPrinter* printer = nullptr);

  bool toPdf(const QString& name, const std::filesystem::path& programFolder,
             const RowSource& rows, const ReportVariables& variables,
             const std::filesystem::path& pdfPath, QWidget* parent);
  bool toPdf(const QString& name, const std::filesystem::path& programFolder,
             const table::Table& workTable, const ReportVariables& variables,
             const std::filesystem::path& pdfPath, QWidget* parent);

 private:
  std::shared_ptr<const Report> loadOrTell(const QString& name,
                                           const std::filesystem::path& programFolder,
                                           QWidget* parent);
  void tell(QWidget* parent, const QString& text);
  template <typename F>
  bool withTable(const table::Table& workTable, QWidget* parent, F&& f);

  ui::Interaction& ui_;
  RenderOptions options_;
};

}  // namespace lanshan::report
