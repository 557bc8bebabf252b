/*
 * Keeps a report's variables in one hash, filled from a list of pairs or from the login state.
 * Both set and the lookups pass the name through key, so " totalnum " and "TOTALNUM" are one
 * entry, and a later set replaces the earlier value.
 */
#include "report/report_variables.h"

#include "data/login_state.h"

namespace lanshan::report {

ReportVariables::ReportVariables(std::initializer_list<std::pair<QString, QString>> values) {
  for (const auto& [name, value] : values) set(name, value);
}

ReportVariables ReportVariables::programWide(const data::LoginState& state) {
  ReportVariables v;
  v.set("usercode", QString::fromStdString(state.usercode));
  v.set("username", QString::fromStdString(state.username));
  v.set("mycompcode", QString::fromStdString(state.mycompcode));
  v.set("mycompname", QString::fromStdString(state.mycompname));
  return v;
}

void ReportVariables::set(const QString& name, const QString& value) { values_[key(name)] = value; }

bool ReportVariables::has(const QString& name) const { return values_.contains(key(name)); }

QString ReportVariables::value(const QString& name) const { return values_.value(key(name)); }

}  // namespace lanshan::report
