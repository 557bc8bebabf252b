/*
 * Carries a report from its name to a preview, a printer or a PDF file, and tells the operator
 * when that fails. Each route finds and loads the template, prepares a printer with the report's
 * page layout and renders onto it. Callers with a work table go through an overload that wraps it
 * as a row source and then calls the one for rows. A false result means that the failure has
 * already been shown or that the operator cancelled, so callers need no message of their own.
 */
#include "report/report_runner.h"

#include <QPrinter>

#include "platform/places.h"
#include "platform/safe_names.h"
#include "report/pdf_text_layer.h"
#include "report/report_preview.h"
#include "report/table_row_source.h"
#include "table/error.h"
#include "ui/interaction.h"

namespace lanshan::report {
namespace {

const QString kTitle = "系统信息";

void preparePrinter(QPrinter& printer, const Report& report) {
  printer.setDocName(report.name());
  printer.setCreator("澜杉");
  // With full page off, the painter's origin is the corner of the printable area inside the
  // margins, from which the bands' positions are counted.
  printer.setFullPage(false);
  printer.setPageLayout(report.pageLayout());
}

}  // namespace

void ReportRunner::mendPrintedFile(const QPrinter& printer) {
  // A print to a real printer leaves no file to mend.
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return;
  // The pages are already in the file: when it cannot be mended, it keeps
  // the text layer Qt wrote.
  PdfTextLayer::restoreIdeographs(printer.outputFileName().toStdString());
}

ReportRunner::ReportRunner(ui::Interaction& ui, RenderOptions options)
    : ui_(ui), options_(options) {}

// An empty path means that the name was refused. Otherwise "reports" is searched before the
// program folder itself, both without regard to case; the name " list " looks for list.json.
std::filesystem::path ReportRunner::templatePath(const QString& name,
                                                 const std::filesystem::path& programFolder) {
  const std::string plain = name.trimmed().toStdString();
  if (!platform::isSafeNamePart(plain) || plain.front() == '.') return {};
  const std::string file = plain + ".json";
  for (const auto& folder : {platform::findNoCase(programFolder, "reports"),
                             std::optional<std::filesystem::path>(programFolder)}) {
    if (!folder) continue;
    if (auto found = platform::findNoCase(*folder, file)) return *found;
  }
  // Nothing was found, so the path returned is the one where the template is expected, and the
  // loading error can name it.
  const auto reports = platform::findNoCase(programFolder, "reports");
  return (reports ? *reports : programFolder / "reports") / file;
}

LoadResult ReportRunner::load(const QString& name, const std::filesystem::path& programFolder) {
  const std::filesystem::path path = templatePath(name, programFolder);
  // A refused name is reported here, without a file being opened.
  if (path.empty())
    return {nullptr, LoadError::Malformed, "报表名不可用", name,
            QString::fromStdString(programFolder.string())};
  LoadResult result = Report::load(path);
  result.name = name.trimmed();
  return result;
}

// Returns null after a failure, which the operator has then been told about; callers only test the
// pointer and leave.
std::shared_ptr<const Report> ReportRunner::loadOrTell(const QString& name,
                                                       const std::filesystem::path& programFolder,
                                                       QWidget* parent) {
  LoadResult loaded = load(name, programFolder);
  if (!loaded.ok()) tell(parent, loaded.message());
  return loaded.report;
}

void ReportRunner::tell(QWidget* parent, const QString& text) {
  ui_.message(parent, text, kTitle, ui::Icon::Stop, ui::Buttons::Ok);
}

// The row source lives only as long as this call, so f must finish its work with the rows before
// it returns. The catch covers the whole of f, so table errors raised while the rows are read
// during rendering also become a message.
template <typename F>
bool ReportRunner::withTable(const table::Table& workTable, QWidget* parent, F&& f) {
  try {
    TableRowSource rows(workTable);
    return f(rows);
  } catch (const table::TableError& e) {
    tell(parent, QString::fromStdString(e.what()));
    return false;
  }
}

bool ReportRunner::preview(const QString& name, const std::filesystem::path& programFolder,
                           const RowSource& rows, const ReportVariables& variables,
                           QWidget* parent) {
  const auto report = loadOrTell(name, programFolder, parent);
  if (!report) return false;
  QPrinter printer(QPrinter::HighResolution);
  preparePrinter(printer, *report);
  // Shared by all paintings of this preview. The widget may paint repeatedly, and the flag keeps
  // the same failure from being shown each time.
  bool failed = false;
  auto paint = [&](QPrinter& target) {
    const RenderResult r = report->render(rows, variables, target, options_);
    if (!r.ok() && !failed) tell(parent, r.error);
    failed = failed || !r.ok();
    return r.ok();
  };
  ReportPreview dialog(ui_, printer, paint, QString("打印预览 - %1").arg(report->name()), parent);
  // The constructor has already painted once, so a report that cannot be rendered does not open a
  // dialog.
  if (failed) return false;
  dialog.exec();
  // A failed painting while the dialog was open, including a print from it, also makes the result
  // false.
  return !failed;
}

bool ReportRunner::preview(const QString& name, const std::filesystem::path& programFolder,
                           const table::Table& workTable, const ReportVariables& variables,
                           QWidget* parent) {
  return withTable(workTable, parent, [&](const RowSource& rows) {
    return preview(name, programFolder, rows, variables, parent);
  });
}

bool ReportRunner::print(const QString& name, const std::filesystem::path& programFolder,
                         const RowSource& rows, const ReportVariables& variables, QWidget* parent,
                         QPrinter* printer) {
  const auto report = loadOrTell(name, programFolder, parent);
  if (!report) return false;
  // Used when the caller passes no printer; a printer that is passed in gets this report's
  // settings and keeps them afterwards.
  QPrinter ownPrinter(QPrinter::HighResolution);
  QPrinter& target = printer ? *printer : ownPrinter;
  // Comes before the dialog, so that the dialog starts from the report's own page layout.
  preparePrinter(target, *report);
  // Cancelling returns false without a message, since nothing went wrong.
  if (!ui_.printDialog(parent, target)) return false;
  const RenderResult r = report->render(rows, variables, target, options_);
  if (!r.ok()) tell(parent, r.error);
  if (r.ok()) mendPrintedFile(target);
  return r.ok();
}

bool ReportRunner::print(const QString& name, const std::filesystem::path& programFolder,
                         const table::Table& workTable, const ReportVariables& variables,
                         QWidget* parent, QPrinter* printer) {
  return withTable(workTable, parent, [&](const RowSource& rows) {
    return print(name, programFolder, rows, variables, parent, printer);
  });
}

bool ReportRunner::toPdf(const QString& name, const std::filesystem::path& programFolder,
                         const RowSource& rows, const ReportVariables& variables,
                         const std::filesystem::path& pdfPath, QWidget* parent) {
  const auto report = loadOrTell(name, programFolder, parent);
  if (!report) return false;
  // Written beside the target and renamed when whole, so a failed print
  // leaves no half-written file and an older file of that name unharmed.
  std::filesystem::path part = pdfPath;
  // Appended to the whole name: list.pdf is written as list.pdf.part, in the same folder, so the
  // rename does not have to cross file systems.
  part += ".part";
  const QString file = QString::fromStdString(pdfPath.string());
  RenderResult r;
  {
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly because a name that ends in .part does not make Qt choose PDF by itself.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(part.string()));
    preparePrinter(printer, *report);
    r = report->render(rows, variables, printer, options_);
  }
  std::error_code ec;
  // Unlike a print from the dialog, a file that cannot be mended counts as a failure here and is
  // not delivered.
  if (r.ok() && PdfTextLayer::restoreIdeographs(part)) {
    std::filesystem::rename(part, pdfPath, ec);
    if (!ec) return true;
  }
  // The error code keeps this from throwing, and its value is ignored: the part file may not exist
  // if the device failed early.
  std::filesystem::remove(part, ec);
  // A good rendering that gets here failed in the mending or the rename, so it shares the message
  // for a file that cannot be written. Other errors, such as a missing field, keep their own text.
  tell(parent, r.ok() || r.deviceFailed ? QString("文件“%1”无法写入！").arg(file) : r.error);
  return false;
}

bool ReportRunner::toPdf(const QString& name, const std::filesystem::path& programFolder,
                         const table::Table& workTable, const ReportVariables& variables,
                         const std::filesystem::path& pdfPath, QWidget* parent) {
  return withTable(workTable, parent, [&](const RowSource& rows) {
    return toPdf(name, programFolder, rows, variables, pdfPath, parent);
  });
}

}  // namespace lanshan::report
