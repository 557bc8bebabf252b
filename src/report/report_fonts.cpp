/*
 * Chooses the fonts for report text. resolve takes the element's families, or the base's when it
 * has none, and firstInstalled expands generic names and picks the first family present, falling
 * back to the built-in serif and then sans lists.
 */
#include "report/report_fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace lanshan::report {
namespace {

const QStringList& serifFamilies() {
  static const QStringList f{"Noto Serif CJK SC", "SimSun", "宋体", "NSimSun", "Source Han Serif SC"};
  return f;
}

const QStringList& sansFamilies() {
  static const QStringList f{"Noto Sans CJK SC", "Microsoft YaHei", "SimHei", "黑体",
                             "Source Han Sans SC"};
  return f;
}

bool installed(const QString& family) {
  // Answers are kept for the whole run, so a font installed after its first lookup is not noticed.
  static QHash<QString, bool> known;
  auto it = known.find(family);
  if (it == known.end()) it = known.insert(family, QFontDatabase::hasFamily(family));
  return it.value();
}

}  // namespace

QStringList ReportFonts::fallbackFamilies() { return serifFamilies() + sansFamilies(); }

QStringList ReportFonts::expand(const QStringList& families) {
  QStringList out;
  for (const QString& f : families) {
    const QString lower = f.trimmed().toLower();
    // The generic names and the two Chinese names stand for a whole list, so a template naming
    // "宋体" also works where only another serif family is installed.
    if (lower == "serif" || f.trimmed() == "宋体")
      out << serifFamilies();
    else if (lower == "sans" || lower == "sans-serif" || f.trimmed() == "黑体")
      out << sansFamilies();
    else
      out << f.trimmed();
  }
  return out;
}

QString ReportFonts::firstInstalled(const QStringList& families) {
  for (const QString& f : expand(families) + fallbackFamilies())
    if (installed(f)) return f;
  return {};
}

QFont ReportFonts::resolve(const FontSpec& element, const FontSpec& base) {
  const QStringList wanted = element.families.isEmpty() ? base.families : element.families;
  QFont font;
  const QString chosen = firstInstalled(wanted);
  // The chosen family leads and the fallback lists follow, so that characters it lacks can come
  // from another font.
  QStringList families;
  if (!chosen.isEmpty()) families << chosen;
  families << fallbackFamilies();
  font.setFamilies(families);
  // An element size of 0 takes the base size, and 10 points when that is 0 too.
  font.setPointSizeF(element.size > 0 ? element.size : (base.size > 0 ? base.size : 10));
  // An element can add bold or italic to the base but cannot switch them off.
  font.setBold(element.bold || base.bold);
  font.setItalic(element.italic || base.italic);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

}  // namespace lanshan::report
