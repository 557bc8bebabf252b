#pragma once
// Helpers of the report tests: the application object the printer needs,
// the work table of the applicant lists built from the kit's source, PDF
// text read back with pdftotext.
#include <QString>
#include <QStringList>
#include <filesystem>

#include "table/table.h"

namespace lanshan::report::testing {

// The QApplication that fonts, printers and dialogs need (made once).
void ensureApplication();

// The structure of PERBASE0.DBF as the installation kit's source declares it.
table::Structure perbase0Structure();

// A value of applicant row n (1-based) for a field, as the print choice
// writes it.
QString sampleValue(int n, const QString& field);

// Creates PERBASE0.DBF at `file` with `rows` sample applicants.
table::Table makePerbase0(const std::filesystem::path& file, int rows);

// The text of a PDF file as `pdftotext -layout` reads it (what an operator
// copies out of it); pages are separated by form feeds.
QString pdfText(const std::filesystem::path& pdf);
// The "Page size" line of pdfinfo, e.g. "1068.66 x 790.866 pts".
QString pdfPageSize(const std::filesystem::path& pdf);
int pdfPageCount(const std::filesystem::path& pdf);

// Writes text to a file (templates made by a test).
void writeFile(const std::filesystem::path& file, const QByteArray& text);

}  // namespace lanshan::report::testing
