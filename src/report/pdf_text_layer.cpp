/*
 * Replaces radicals by ideographs in the to-unicode maps of a PDF. The file overload reads the
 * bytes and hands them to the byte overload, which finds the bfrange sections between begincmap
 * and endcmap; mendSection walks their lines and mendCode overwrites single codes. ideographOf
 * chooses the replacement. Four hex digits always replace four, so offsets found earlier stay
 * valid during the pass. The markers are searched as plain bytes, so a map inside a compressed
 * stream is not found and stays unchanged.
 */
#include "report/pdf_text_layer.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>
#include <QString>

#include "report/report_fonts.h"

namespace lanshan::report {
namespace {

constexpr char16_t kFirstRadical = 0x2E80;  // CJK Radicals Supplement, Kangxi Radicals
constexpr char16_t kLastRadical = 0x2FDF;

bool isRadical(char16_t c) { return c >= kFirstRadical && c <= kLastRadical; }
bool isIdeograph(char16_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF); }

// Radicals that share a glyph with an ideograph in the installed report
// fonts; the lowest such ideograph wins.
QHash<char16_t, char16_t> sharedGlyphs() {
  QHash<char16_t, char16_t> out;
  if (!QGuiApplication::instance()) return out;
  QString ideographs;
  for (char16_t c = 0x4E00; c <= 0x9FFF; ++c) ideographs += QChar(c);
  QString radicals;
  for (char16_t c = kFirstRadical; c <= kLastRadical; ++c) radicals += QChar(c);
  for (const QString& family : ReportFonts::fallbackFamilies()) {
    QFont font(family);
    // firstInstalled names another family when this one is missing; skipping it then avoids
    // reading the glyphs of a substitute font.
    if (ReportFonts::firstInstalled({family}) != family) continue;
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) continue;
    const QList<quint32> radicalGlyphs = raw.glyphIndexesForString(radicals);
    const QList<quint32> ideographGlyphs = raw.glyphIndexesForString(ideographs);
    // The loops below pair glyph and character by index, which holds only with one glyph for each
    // character.
    if (radicalGlyphs.size() != radicals.size() || ideographGlyphs.size() != ideographs.size())
      continue;
    QHash<quint32, char16_t> byGlyph;
    // Walking from the highest ideograph down lets the lowest one overwrite the others on the same
    // glyph. Glyph 0 means the font lacks the character, so it must not link anything.
    for (qsizetype i = ideographGlyphs.size(); i-- > 0;)
      if (ideographGlyphs[i] != 0) byGlyph[ideographGlyphs[i]] = ideographs[i].unicode();
    for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
      const char16_t r = radicals[i].unicode();
      // A radical already found keeps its entry, so earlier families in the fallback list take
      // precedence.
      if (radicalGlyphs[i] != 0 && !out.contains(r) && byGlyph.contains(radicalGlyphs[i]))
        out[r] = byGlyph[radicalGlyphs[i]];
    }
  }
  return out;
}

char16_t hexCode(const QByteArray& pdf, qsizetype at) {
  bool ok = false;
  const uint v = pdf.mid(at, 4).toUInt(&ok, 16);
  // 0 is outside the radical range, so mendCode leaves digits it cannot read alone.
  return ok ? static_cast<char16_t>(v) : 0;
}

// Replaces the 4-digit code at `at` when it is a radical with an ideograph.
int mendCode(QByteArray& pdf, qsizetype at) {
  const char16_t c = hexCode(pdf, at);
  if (!isRadical(c)) return 0;
  const char16_t ideograph = PdfTextLayer::ideographOf(c);
  if (!ideograph) return 0;
  // Padding to four digits keeps the length of the entry: "2F08" becomes "4EBA".
  const QByteArray hex = QByteArray::number(ideograph, 16).toUpper().rightJustified(4, '0');
  pdf.replace(at, 4, hex);
  return 1;
}

// One "beginbfrange" section: lines "<g1> <g2> <u>" (one glyph when g1 is
// g2, else a range counted up from u) and "<g1> <g2> [<u> <u> …]".
int mendSection(QByteArray& pdf, qsizetype from, qsizetype to) {
  static const QRegularExpression single("<([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})>");
  static const QRegularExpression array("<([0-9A-Fa-f]{4})> <([0-9A-Fa-f]{4})> \\[([^\\]]*)\\]");
  static const QRegularExpression code("<([0-9A-Fa-f]{4})>");
  int mended = 0;
  qsizetype lineStart = from;
  while (lineStart < to) {
    qsizetype lineEnd = pdf.indexOf('\n', lineStart);
    if (lineEnd < 0 || lineEnd > to) lineEnd = to;
    // Latin-1 turns each byte into one character, so match positions in the line can be added to
    // lineStart as byte offsets.
    const QString line = QString::fromLatin1(pdf.mid(lineStart, lineEnd - lineStart));
    if (const auto m = array.match(line); m.hasMatch() && m.capturedStart() == 0) {
      for (auto it = code.globalMatch(line, m.capturedStart(3)); it.hasNext();) {
        const auto c = it.next();
        // The search runs on to the end of the line, so codes behind the closing bracket must be
        // cut off here.
        if (c.capturedEnd() > m.capturedEnd(3)) break;
        mended += mendCode(pdf, lineStart + c.capturedStart(1));
      }
    } else if (const auto s = single.match(line); s.hasMatch() && s.capturedStart() == 0) {
      // In a true range the later glyphs count up from u, so changing u would renumber them all.
      if (s.captured(1).compare(s.captured(2), Qt::CaseInsensitive) == 0)
        mended += mendCode(pdf, lineStart + s.capturedStart(3));
    }
    lineStart = lineEnd + 1;
  }
  return mended;
}

}  // namespace

char16_t PdfTextLayer::ideographOf(char16_t radical) {
  if (!isRadical(radical)) return 0;
  // Compatibility normalisation turns U+2F08 into U+4EBA. A radical without such a form comes back
  // unchanged, fails isIdeograph and goes on to the glyph table.
  const QString compatible = QString(QChar(radical)).normalized(QString::NormalizationForm_KC);
  if (compatible.size() == 1 && isIdeograph(compatible[0].unicode())) return compatible[0].unicode();
  // Built at the first radical that needs it and kept for the whole run. The QGuiApplication must
  // exist by then, or the table stays empty.
  static const QHash<char16_t, char16_t> shared = sharedGlyphs();
  return shared.value(radical, 0);
}

int PdfTextLayer::restoreIdeographs(QByteArray& pdf) {
  int mended = 0;
  qsizetype at = 0;
  while ((at = pdf.indexOf("begincmap", at)) >= 0) {
    const qsizetype end = pdf.indexOf("endcmap", at);
    if (end < 0) break;
    for (qsizetype s = pdf.indexOf("beginbfrange", at); s >= 0 && s < end;
         s = pdf.indexOf("beginbfrange", s + 1)) {
      const qsizetype sectionEnd = pdf.indexOf("endbfrange", s);
      // An endbfrange behind endcmap belongs to a later map, so the section is not mended.
      if (sectionEnd < 0 || sectionEnd > end) break;
      mended += mendSection(pdf, s, sectionEnd);
    }
    at = end;
  }
  return mended;
}

bool PdfTextLayer::restoreIdeographs(const std::filesystem::path& pdf) {
  const QString name = QString::fromStdString(pdf.string());
  QFile in(name);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QByteArray bytes = in.readAll();
  in.close();
  // With nothing to change the file is not rewritten, and that counts as success.
  if (restoreIdeographs(bytes) == 0) return true;
  QSaveFile out(name);
  if (!out.open(QIODevice::WriteOnly)) return false;
  out.write(bytes);
  // QSaveFile writes to a temporary file and replaces the original only here; commit also reports
  // an earlier failed write, so the result of write need not be checked.
  return out.commit();
}

}  // namespace lanshan::report
