#pragma once
// Reads a report template from its JSON text. Every fault is reported with
// the place in the template where it was found, so an operator (or whoever
// edits the template) can tell what to mend.
#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>

#include "report/report_template.h"

namespace lanshan::report {

struct TemplateReadResult {
  std::optional<ReportTemplate> definition;
  QString error;  // what is wrong and where; empty when read
};

class TemplateReader {
 public:
  // `folder` is where pictures named by the template are looked up.
  static TemplateReadResult read(const QByteArray& json, const QString& name,
                                 const std::filesystem::path& folder);
};

}  // namespace lanshan::report
