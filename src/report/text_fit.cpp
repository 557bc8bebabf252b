#include "report/text_fit.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace lanshan::report {
namespace {

std::vector<int> graphemeEnds(const QString& text) {
  std::vector<int> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.toStart();
  for (int pos = finder.toNextBoundary(); pos > 0; pos = finder.toNextBoundary())
    ends.push_back(pos);
  return ends;
}

// The number of code units of the longest run of whole characters from
// `start` that fits; 0 when not even the first one does. Advances are added
// up character by character (CJK text has no kerning to lose).
int fitFrom(const QString& text, int start, const std::vector<int>& ends, const QFontMetricsF& m,
            double width) {
  double used = 0;
  int from = start;
  for (int end : ends) {
    if (end <= start) continue;
    used += m.horizontalAdvance(text.mid(from, end - from));
    if (used > width) break;
    from = end;
  }
  return from - start;
}

bool inWord(QChar c) {
  return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

// A break inside a word of ASCII letters and digits moves back to the
// word's start when the word fits a line of its own; a Chinese text breaks
// between any two characters.
int keepWordWhole(const QString& text, int start, int n, const QFontMetricsF& m, double width) {
  const int at = start + n;
  if (at >= text.size() || !inWord(text[at - 1]) || !inWord(text[at])) return n;
  int wordStart = at - 1;
  while (wordStart > start && inWord(text[wordStart - 1])) --wordStart;
  if (wordStart == start) return n;
  int wordEnd = at;
  while (wordEnd < text.size() && inWord(text[wordEnd])) ++wordEnd;
  if (m.horizontalAdvance(text.mid(wordStart, wordEnd - wordStart)) > width) return n;
  return wordStart - start;
}

}  // namespace

QString TextFit::cut(const QString& text, const QFontMetricsF& metrics, double width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  const std::vector<int> ends = graphemeEnds(text);
  return text.left(fitFrom(text, 0, ends, metrics, width));
}

QStringList TextFit::wrap(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    if (metrics.horizontalAdvance(paragraph) <= width) {
      lines << paragraph;
      continue;
    }
    const std::vector<int> ends = graphemeEnds(paragraph);
    int start = 0;
    while (start < paragraph.size()) {
      int n = fitFrom(paragraph, start, ends, metrics, width);
      if (n == 0) {  // one character wider than the column
        for (int end : ends)
          if (end > start) {
            n = end - start;
            break;
          }
      }
      n = keepWordWhole(paragraph, start, n, metrics, width);
      lines << paragraph.mid(start, n);
      start += n;
    }
  }
  return lines;
}

}  // namespace lanshan::report
