#pragma once
// A date of a form in separate boxes: year (4 digits), month (2) and, when
// asked for, day (2), each a box of its own with its own hooks, named after
// the field with "_YEAR", "_MONTH" and "_DAY". As text, the date is the
// year, the separator, the month (and the separator and the day); a stored
// date is read by position, whatever its separator: the year from
// characters 1-4, the month from 6-7, the day from 9-10.
#include <QWidget>
#include <string>

#include "ui/text_editor.h"

namespace lanshan::ui {

class YearMonthEditor : public QWidget {
  Q_OBJECT
 public:
  YearMonthEditor(const QString& name, bool withDay, QWidget* parent);

  TextEditor* year() const { return year_; }
  TextEditor* month() const { return month_; }
  TextEditor* day() const { return day_; }

  std::string value(char separator) const;
  void setValue(const std::string& stored);
  void clear();
  // The year shows `century` and blanks to its width, typed over from its
  // first position.
  void prefillYear(const QString& century);
  void setBoxesEnabled(bool on);
  void makeDisplay();

 private:
  TextEditor* year_;
  TextEditor* month_;
  TextEditor* day_ = nullptr;
};

}  // namespace lanshan::ui
