/*
 * Serves a work table's records as rows: record numbers are listed once at construction, and the
 * last record read is kept, so reading a row's fields in turn loads it once.
 */
#include "report/table_row_source.h"

namespace lanshan::report {

TableRowSource::TableRowSource(const table::Table& table)
    : table_(table), recnos_(table.select()) {}

int TableRowSource::fieldIndex(const QString& name) const {
  return table_.fieldIndex(name.trimmed().toStdString());
}

QString TableRowSource::value(int row, int field) const {
  if (row != cachedRow_) {
    cached_.reset();
    cached_ = table_.read(recnos_.at(static_cast<std::size_t>(row)));
    cachedRow_ = row;
  }
  return QString::fromStdString(cached_->text(field));
}

}  // namespace lanshan::report
