/*
 * Builds a date from two or three TextEditors in a row and passes each operation on to them. The
 * day box exists only when asked for; otherwise day_ stays null and each method skips it. Reading
 * joins the boxes with a separator, while setting cuts a stored date by position.
 */
#include "ui/year_month_editor.h"

#include <QHBoxLayout>
#include <QLabel>

namespace lanshan::ui {
namespace {

// Gives an empty string where substr would throw for a start past the end; a shorter tail is
// returned as it is, so "2013.4" gives "4" for the month.
std::string part(const std::string& s, std::size_t from, std::size_t n) {
  return s.size() > from ? s.substr(from, n) : std::string();
}

}  // namespace

YearMonthEditor::YearMonthEditor(const QString& name, bool withDay, QWidget* parent)
    : QWidget(parent) {
  setObjectName(name);
  using Kind = TextEditor::Kind;
  // Blanks are admitted because prefillYear fills the year's unused places with them.
  year_ = new TextEditor(name + QStringLiteral("_YEAR"), 4, Kind::DigitsOrBlank, this);
  month_ = new TextEditor(name + QStringLiteral("_MONTH"), 2, Kind::DigitsOrBlank, this);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(year_);
  row->addWidget(new QLabel(QStringLiteral("年"), this));
  row->addWidget(month_);
  row->addWidget(new QLabel(QStringLiteral("月"), this));
  if (withDay) {
    day_ = new TextEditor(name + QStringLiteral("_DAY"), 2, Kind::DigitsOrBlank, this);
    row->addWidget(day_);
    row->addWidget(new QLabel(QStringLiteral("日"), this));
  }
  row->addStretch();
}

// The boxes are joined as they stand, without padding: an empty date gives its separators alone,
// not an empty string.
std::string YearMonthEditor::value(char separator) const {
  std::string v = year_->value() + separator + month_->value();
  if (day_) v += separator + day_->value();
  return v;
}

// "2013.04.05" gives 2013 from offset 0, 04 from 5 and 05 from 8. A text too short for a part
// empties that box, so nothing of an earlier date remains.
void YearMonthEditor::setValue(const std::string& stored) {
  year_->setValue(part(stored, 0, 4));
  month_->setValue(part(stored, 5, 2));
  if (day_) day_->setValue(part(stored, 8, 2));
}

void YearMonthEditor::clear() {
  year_->clear();
  month_->clear();
  if (day_) day_->clear();
}

void YearMonthEditor::prefillYear(const QString& century) {
  year_->typeOver(century.leftJustified(year_->limit(), QLatin1Char(' ')));
}

void YearMonthEditor::setBoxesEnabled(bool on) {
  year_->setEnabled(on);
  month_->setEnabled(on);
  if (day_) day_->setEnabled(on);
}

void YearMonthEditor::makeDisplay() {
  year_->makeDisplay();
  month_->makeDisplay();
  if (day_) day_->makeDisplay();
}

}  // namespace lanshan::ui
