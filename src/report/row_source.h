#pragma once
// The rows a report lists: a work table, or rows held in memory.
#include <QString>

namespace lanshan::report {

class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual int rowCount() const = 0;
  // Case-insensitive; -1 when the rows have no such field.
  virtual int fieldIndex(const QString& name) const = 0;
  // The text of a field of a row (0-based), as the table holds it.
  virtual QString value(int row, int field) const = 0;
};

}  // namespace lanshan::report
