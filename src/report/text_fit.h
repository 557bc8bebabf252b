#pragma once
// Fitting text to a printed width: cut or wrapped at whole characters
// (grapheme clusters), never inside one.
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace lanshan::report {

class TextFit {
 public:
  // The longest beginning of `text` that fits in `width` (device units).
  static QString cut(const QString& text, const QFontMetricsF& metrics, double width);
  // `text` broken into lines that each fit in `width`; line breaks in the
  // text are kept. A character wider than the width gets a line of its own;
  // a word of ASCII letters and digits that fits a line is not broken.
  static QStringList wrap(const QString& text, const QFontMetricsF& metrics, double width);
};

}  // namespace lanshan::report
