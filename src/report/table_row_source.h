#pragma once
// The live records of a work table, in table order, as report rows.
#include <cstdint>
#include <optional>
#include <vector>

#include "report/row_source.h"
#include "table/table.h"

namespace lanshan::report {

class TableRowSource : public RowSource {
 public:
  // Takes the record numbers of the live records now; reads each record
  // when it is asked for. Reads throw table::TableError.
  explicit TableRowSource(const table::Table& table);

  int rowCount() const override { return static_cast<int>(recnos_.size()); }
  int fieldIndex(const QString& name) const override;
  QString value(int row, int field) const override;

 private:
  const table::Table& table_;
  std::vector<std::uint32_t> recnos_;
  mutable int cachedRow_ = -1;
  mutable std::optional<table::Record> cached_;
};

}  // namespace lanshan::report
