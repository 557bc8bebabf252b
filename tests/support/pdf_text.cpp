/*
 * Reads a PDF back through the shell: the last "-" makes pdftotext write to standard output, which
 * runCommand collects.
 */
#include "support/pdf_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <string>

#include "support/command.h"

namespace lanshan::testing {

QString pdfText(const std::filesystem::path& pdf) {
  int status = 0;
  const std::string out =
      runCommand("pdftotext -layout -enc UTF-8 " + shellQuoted(pdf.string()) + " -", &status);
  EXPECT_EQ(status, 0) << pdf;
  return QString::fromStdString(out);
}

// Without Unicode properties \s matches ASCII blanks only, so the full-width blank U+3000 is named
// too.
QString solid(QString s) { return s.remove(QRegularExpression(QStringLiteral("[\\s\u3000]"))); }

}  // namespace lanshan::testing
