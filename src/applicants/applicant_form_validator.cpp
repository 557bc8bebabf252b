/*
 * Judges the whole text on each edit, first by encoding and byte width, then character by
 * character for the digit and ID kinds. Intermediate is not used, so a short ID such as five
 * digits is already Acceptable and its length must be checked elsewhere.
 */
#include "applicants/applicant_form_validator.h"

#include "text/gbk.h"

namespace lanshan::applicants {

ApplicantFormValidator::ApplicantFormValidator(int maxBytes, Kind kind, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes), kind_(kind) {}

QValidator::State ApplicantFormValidator::validate(QString& input, int&) const {
  const std::string utf8 = input.toStdString();
  if (!text::isGbkEncodable(utf8)) return Invalid;
  if (text::gbkWidth(utf8) > static_cast<std::size_t>(maxBytes_)) return Invalid;
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input[i];
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (kind_ == Kind::Digits && !digit && c != QLatin1Char(' ')) return Invalid;
    if (kind_ == Kind::Id && i < 17 && !digit) return Invalid;
    // Index 17 is the 18th character; the ASCII test keeps out full-width letters.
    if (kind_ == Kind::Id && i == 17 && !digit && !(c.isLetter() && c.unicode() < 128))
      return Invalid;
  }
  return Acceptable;
}

}  // namespace lanshan::applicants
