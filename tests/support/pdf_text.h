#pragma once
// The text of a printed PDF file, read back with pdftotext, for the tests
// that check what a print put on its pages.
#include <QString>
#include <filesystem>

namespace lanshan::testing {

// The text of `pdf` as `pdftotext -layout` reads it (pages split by '\f');
// a failing pdftotext fails the calling test.
QString pdfText(const std::filesystem::path& pdf);

// The text without any blank (half-width, full-width, line breaks), so that
// a test can look for words a layout has spread out.
QString solid(QString s);

}  // namespace lanshan::testing
