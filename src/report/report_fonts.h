#pragma once
// The fonts a report prints with. A template names font families in order of
// preference; the first one installed is used, then the CJK families the
// setup installs (Noto CJK on Linux, SimSun on Windows), so Chinese text
// never prints as empty boxes.
#include <QFont>
#include <QStringList>

#include "report/report_template.h"

namespace lanshan::report {

class ReportFonts {
 public:
  // The families tried after the template's own.
  static QStringList fallbackFamilies();
  // "serif" and "sans" (and 宋体, 黑体) stand for the CJK families of that kind.
  static QStringList expand(const QStringList& families);
  // The first installed family of `families`, else of the fallbacks; empty
  // when none is installed.
  static QString firstInstalled(const QStringList& families);
  // The font of an element: its own settings over the template's.
  static QFont resolve(const FontSpec& element, const FontSpec& base);
};

}  // namespace lanshan::report
