#pragma once
// The program variables a report prints (TOTALNUM, departname …), set by
// the caller just before printing. Names are case-insensitive.
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

namespace lanshan::data {
struct LoginState;
}

namespace lanshan::report {

class ReportVariables {
 public:
  ReportVariables() = default;
  ReportVariables(std::initializer_list<std::pair<QString, QString>> values);
  // The program-wide variables every report may print: usercode, username,
  // mycompcode and mycompname (the using unit). The caller adds its own
  // (TOTALNUM …) before printing.
  static ReportVariables programWide(const data::LoginState& state);

  void set(const QString& name, const QString& value);
  void set(const QString& name, long long value) { set(name, QString::number(value)); }
  bool has(const QString& name) const;
  // Empty for a variable never set.
  QString value(const QString& name) const;

 private:
  static QString key(const QString& name) { return name.trimmed().toUpper(); }
  QHash<QString, QString> values_;
};

}  // namespace lanshan::report
