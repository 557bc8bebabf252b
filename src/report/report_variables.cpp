#include "report/report_variables.h"

namespace lanshan::report {

ReportVariables::ReportVariables(std::initializer_list<std::pair<QString, QString>> values) {
  for (const auto& [name, value] : values) set(name, value);
}

void ReportVariables::set(const QString& name, const QString& value) { values_[key(name)] = value; }

bool ReportVariables::has(const QString& name) const { return values_.contains(key(name)); }

QString ReportVariables::value(const QString& name) const { return values_.value(key(name)); }

}  // namespace lanshan::report
