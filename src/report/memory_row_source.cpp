/*
 * Finds columns by name, ignoring case and outer blanks, and cells by row and column number.
 */
#include "report/memory_row_source.h"

namespace lanshan::report {

int MemoryRowSource::fieldIndex(const QString& name) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].compare(name.trimmed(), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString MemoryRowSource::value(int row, int field) const {
  const QStringList& values = rows_.at(static_cast<std::size_t>(row));
  // The -1 of fieldIndex, or a row shorter than the field list, reads as empty text; a row number
  // out of range throws.
  return field >= 0 && field < values.size() ? values[field] : QString();
}

}  // namespace lanshan::report
