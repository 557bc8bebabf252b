#pragma once
// A report template loaded from its file, and its rendering over rows and
// program variables onto a paged device (a printer, the preview, a PDF).
#include <QByteArray>
#include <QDate>
#include <QPageLayout>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

#include "report/report_template.h"
#include "report/report_variables.h"
#include "report/row_source.h"

class QPagedPaintDevice;

namespace lanshan::table {
class Table;
}

namespace lanshan::report {

struct RenderOptions {
  QDate today = QDate::currentDate();  // what date elements print
};

struct RenderResult {
  int pages = 0;
  QString error;  // a sentence for the operator; empty when printed
  bool deviceFailed = false;  // the printer or file refused the pages
  bool ok() const { return error.isEmpty(); }
};

enum class LoadError { None, Missing, Unreadable, Malformed };

class Report;

struct LoadResult {
  std::shared_ptr<const Report> report;
  LoadError error = LoadError::None;
  QString detail;  // what is wrong, for a malformed template
  QString name;
  QString path;
  bool ok() const { return report != nullptr; }
  // The operator's message, naming the template.
  QString message() const;
};

class Report {
 public:
  // Reads the template file; its name is the file name without extension.
  static LoadResult load(const std::filesystem::path& templatePath);
  // Reads a template from its text; pictures are looked up in `folder`.
  static LoadResult fromJson(const QByteArray& json, const QString& name,
                             const std::filesystem::path& folder);

  explicit Report(ReportTemplate definition) : t_(std::move(definition)) {}

  const QString& name() const { return t_.name; }
  const ReportTemplate& definition() const { return t_; }
  QPageLayout pageLayout() const;

  // Sets the device's page layout to the template's and paints every page.
  // Never throws: a table that cannot be read, a field the rows lack or a
  // device that cannot be painted on gives the error of the result.
  RenderResult render(const RowSource& rows, const ReportVariables& variables,
                      QPagedPaintDevice& device, const RenderOptions& options = {}) const;
  RenderResult render(const table::Table& workTable, const ReportVariables& variables,
                      QPagedPaintDevice& device, const RenderOptions& options = {}) const;

 private:
  ReportTemplate t_;
};

}  // namespace lanshan::report
