/*
 * Sets up what a form test starts from and reaches the installation's tables and printed files.
 * Each row is appended through a table handle opened for that call alone. A PDF is written under
 * the installation's root, and pdftotext reads it back by the same name. The menu bar switches are
 * collected in the order they were asked for.
 */
#include "support/office_session.h"

#include <QProcess>

#include "data/table_catalogue.h"
#include "support/qt_app.h"
#include "table/table.h"

namespace lanshan::testing {

OfficeSession::OfficeSession() {
  // Qt needs its application object before the first widget is made.
  qtApp();
  // The callback holds this, so a form must not use ctx after the session is gone.
  ctx.setMenuBar = [this](bool on) { menu.push_back(on); };
}

std::filesystem::path OfficeSession::code(const char* file) {
  return data::TableCatalogue::path(inst.places(), state.folders, data::TableFolder::Code, file);
}

std::filesystem::path OfficeSession::perbase() {
  return data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase);
}

void OfficeSession::row(const char* file,
                        const std::vector<std::pair<const char*, std::string>>& fields) {
  auto t = table::Table::open(code(file));
  // Starting from a blank record, the caller names only the fields its test is about.
  auto r = t.blank();
  for (const auto& [field, value] : fields) r.setText(field, value);
  t.append(r);
}

std::vector<table::Record> OfficeSession::records(const std::filesystem::path& file) {
  const auto t = table::Table::open(file);
  std::vector<table::Record> out;
  t.forEach([&](const table::Record& r) { out.push_back(r); });
  return out;
}

std::unique_ptr<QPrinter> OfficeSession::pdfPrinter(const std::string& name) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString((inst.root() / name).string()));
  return printer;
}

QString OfficeSession::printed(const std::string& name) {
  QProcess p;
  p.start("pdftotext", {"-layout", "-enc", "UTF-8",
                        QString::fromStdString((inst.root() / name).string()), "-"});
  // A pdftotext that cannot start, runs past 60 seconds or ends with another code than 0 gives a
  // null string.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace lanshan::testing
