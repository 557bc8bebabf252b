#pragma once
// Rows held in memory, for reports whose rows are computed rather than read.
#include <QStringList>
#include <vector>

#include "report/row_source.h"

namespace lanshan::report {

class MemoryRowSource : public RowSource {
 public:
  explicit MemoryRowSource(QStringList fields) : fields_(std::move(fields)) {}
  void addRow(QStringList values) { rows_.push_back(std::move(values)); }

  int rowCount() const override { return static_cast<int>(rows_.size()); }
  int fieldIndex(const QString& name) const override;
  QString value(int row, int field) const override;

 private:
  QStringList fields_;
  std::vector<QStringList> rows_;
};

}  // namespace lanshan::report
