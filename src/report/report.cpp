/*
 * Loads report templates and prints them on a paged device. load reads the file and passes its
 * bytes to fromJson, which wraps the parsed definition in a shared, constant Report; failures come
 * back as a LoadError that message turns into text. Both render overloads end in ReportRenderer,
 * the table one by way of a TableRowSource, and exceptions from the renderer become the error text
 * of the result.
 */
#include "report/report.h"

#include <QFile>
#include <QPageSize>
#include <algorithm>
#include <exception>

#include "report/report_renderer.h"
#include "report/table_row_source.h"
#include "report/template_reader.h"
#include "table/error.h"

namespace lanshan::report {

QString LoadResult::message() const {
  switch (error) {
    case LoadError::None: return {};
    // The two-argument form of arg fills both places in one pass, so a "%1" inside a name or path
    // is not replaced again.
    case LoadError::Missing: return QString("报表格式“%1”不存在（%2）！").arg(name, path);
    case LoadError::Unreadable: return QString("报表格式“%1”无法读取（%2）！").arg(name, path);
    case LoadError::Malformed:
      return QString("报表格式“%1”有误（%2）：%3").arg(name, path, detail);
  }
  return {};
}

LoadResult Report::load(const std::filesystem::path& templatePath) {
  const QString name = QString::fromStdString(templatePath.stem().string());
  const QString path = QString::fromStdString(templatePath.string());
  std::error_code ec;
  // With the error_code a path that cannot be examined does not throw but counts as Missing, as
  // does a folder.
  if (!std::filesystem::is_regular_file(templatePath, ec))
    return {nullptr, LoadError::Missing, {}, name, path};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {nullptr, LoadError::Unreadable, {}, name, path};
  LoadResult result = fromJson(file.readAll(), name, templatePath.parent_path());
  // fromJson knows no file and leaves the path empty; it is set here, for failures too, so that
  // message can show it.
  result.path = path;
  return result;
}

LoadResult Report::fromJson(const QByteArray& json, const QString& name,
                            const std::filesystem::path& folder) {
  TemplateReadResult read = TemplateReader::read(json, name, folder);
  if (!read.definition) return {nullptr, LoadError::Malformed, read.error, name, {}};
  return {std::make_shared<const Report>(std::move(*read.definition)), LoadError::None, {}, name,
          {}};
}

QPageLayout Report::pageLayout() const {
  const PageSetup& p = t_.page;
  // The landscape flag swaps the given sides: 100 x 200 mm becomes 200 wide and 100 high.
  const double width = p.landscape ? p.heightMm : p.widthMm;
  const double height = p.landscape ? p.widthMm : p.heightMm;
  // The size is given upright and the orientation says which side is wide,
  // which holds for custom sizes too (continuous paper wider than long).
  QPageSize size;
  if (p.size == "A4")
    size = QPageSize(QPageSize::A4);
  else if (p.size == "A3")
    size = QPageSize(QPageSize::A3);
  else
    size = QPageSize(QSizeF(std::min(width, height), std::max(width, height)),
                     QPageSize::Millimeter, QString("%1 x %2 mm").arg(width).arg(height),
                     QPageSize::ExactMatch);
  // Taken from the resulting sides, not from the flag: paper of 241 x 140 mm without the flag is
  // described as 140 x 241 upright and turned to Landscape. Equal sides give Portrait.
  const auto orientation = width > height ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Zero minimum margins let the layout take the template's margins however narrow they are.
  return QPageLayout(size, orientation, QMarginsF(p.left, p.top, p.right, p.bottom),
                     QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

RenderResult Report::render(const RowSource& rows, const ReportVariables& variables,
                            QPagedPaintDevice& device, const RenderOptions& options) const {
  try {
    return ReportRenderer(*this, rows, variables, device, options).run();
  } catch (const table::TableError& e) {
    // A table error is shown in its own words; other exceptions get a sentence naming the report.
    return {0, QString::fromStdString(e.what())};
  } catch (const std::exception& e) {
    return {0, QString("报表“%1”打印失败：%2").arg(name(), QString::fromStdString(e.what()))};
  }
}

RenderResult Report::render(const table::Table& workTable, const ReportVariables& variables,
                            QPagedPaintDevice& device, const RenderOptions& options) const {
  try {
    // Built inside the try, so that a table error while setting up the rows also becomes a result.
    TableRowSource rows(workTable);
    return render(rows, variables, device, options);
  } catch (const table::TableError& e) {
    return {0, QString::fromStdString(e.what())};
  }
}

}  // namespace lanshan::report
