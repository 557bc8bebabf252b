/*
 * Judges the whole text at each call, not just the typed character: digits first where asked, then
 * whether GBK can hold it, then its width, so gbkWidth only sees encodable text.
 */
#include "admin/gbk_limit_validator.h"

#include "text/gbk.h"

namespace lanshan::admin {

GbkLimitValidator::GbkLimitValidator(int maxBytes, bool digitsOnly, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), digitsOnly_(digitsOnly) {}

QValidator::State GbkLimitValidator::validate(QString& input, int&) const {
  if (digitsOnly_)
    for (QChar c : input)
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
  const std::string utf8 = input.toStdString();
  if (!text::isGbkEncodable(utf8)) return Invalid;
  return text::gbkWidth(utf8) <= static_cast<std::size_t>(maxBytes_) ? Acceptable : Invalid;
}

}  // namespace lanshan::admin
