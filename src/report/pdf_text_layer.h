#pragma once
// The text layer of a PDF the program writes. Qt's PDF writer names each
// embedded glyph by the lowest code point that maps to it, and the CJK fonts
// give a radical (U+2F08 ⼈) the glyph of its ideograph (U+4EBA 人): text
// copied out of the file, or searched in it, would read as radicals. The
// to-unicode maps are mended after the file is written, entry for entry with
// the same length, so nothing else in the file moves.
#include <QByteArray>
#include <filesystem>

namespace lanshan::report {

class PdfTextLayer {
 public:
  // The ideograph a radical stands for (by its compatibility form, else the
  // ideograph that shares its glyph in the report fonts); 0 when none.
  static char16_t ideographOf(char16_t radical);
  // Mends the to-unicode maps in the bytes of a PDF; the number of entries
  // changed. A run of glyphs mapped as one range is left as it is.
  static int restoreIdeographs(QByteArray& pdf);
  // The same over a file, replaced whole; false when it cannot be read or
  // written back.
  static bool restoreIdeographs(const std::filesystem::path& pdf);
};

}  // namespace lanshan::report
