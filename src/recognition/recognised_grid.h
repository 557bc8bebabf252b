#pragma once
// The read-only grid of recognised persons that the picker and the upward
// report show: the six columns "姓  名" … "认定级别", optionally a mark box
// before them. A click on the heading of the name, ID, work unit, class or
// level column asks for that order (the sex column has none). With the
// mark box, Space on a row acts as a click on its box.
#include <QTableWidget>
#include <cstdint>
#include <set>
#include <vector>

#include "data/perb.h"
#include "recognition/recognised_grid_row.h"

namespace lanshan::recognition {

class RecognisedGrid : public QTableWidget {
  Q_OBJECT
 public:
  RecognisedGrid(bool markColumn, QWidget* parent);

  void setRows(std::vector<RecognisedGridRow> rows);
  const std::vector<RecognisedGridRow>& rows() const { return rows_; }
  // The row shown current; nullopt for an empty grid.
  std::optional<RecognisedGridRow> current() const;
  void setMarked(const std::set<std::uint32_t>& recnos);

 signals:
  void orderAsked(const data::PerbOrder& order);
  void markClicked(std::uint32_t recno);

 protected:
  // Space marks or unmarks the current row, as a click on its box does.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool markColumn_;
  std::vector<RecognisedGridRow> rows_;
};

}  // namespace lanshan::recognition
