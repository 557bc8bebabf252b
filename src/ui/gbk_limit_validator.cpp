/*
 * Judges the whole text an edit would produce, in the order encodable, width, then characters, and
 * keeps the first reason for refusal. The answer is Acceptable or Invalid, never Intermediate, so
 * a line edit drops a refused edit at once.
 */
#include "ui/gbk_limit_validator.h"

#include "text/gbk.h"

namespace lanshan::ui {

GbkLimitValidator::GbkLimitValidator(int maxBytes, Kind kind, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), kind_(kind) {}

QValidator::State GbkLimitValidator::validate(QString& input, int&) const {
  const std::string utf8 = input.toStdString();
  lastRefusal_ = Refusal::None;
  if (!text::isGbkEncodable(utf8)) {
    lastRefusal_ = Refusal::Unencodable;
    return Invalid;
  }
  if (text::gbkWidth(utf8) > static_cast<std::size_t>(maxBytes_)) {
    lastRefusal_ = Refusal::TooWide;
    return Invalid;
  }
  for (int i = 0; i < input.size(); ++i)
    if (!takes(input[i], i)) {
      lastRefusal_ = Refusal::NotTaken;
      return Invalid;
    }
  return Acceptable;
}

bool GbkLimitValidator::takes(QChar c, int position) const {
  const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
  switch (kind_) {
    case Kind::Text:
      return true;
    case Kind::Digits:
      return digit;
    case Kind::DigitsOrBlank:
      return digit || c == QLatin1Char(' ');
    case Kind::Id:
      // Positions count from 0, so 17 is the 18th character; later ones pass here and are left to
      // the width limit.
      if (position < 17) return digit;
      if (position == 17) return digit || (c.isLetter() && c.unicode() < 128);
      return true;
  }
  return false;
}

}  // namespace lanshan::ui
