#pragma once
// The rows of a form's grid, filled left to right and top to bottom in the
// order they stand on the screen; a null cell leaves its column empty.
#include <QGridLayout>
#include <initializer_list>

namespace lanshan::ui {

class GridRows {
 public:
  explicit GridRows(QGridLayout* grid) : grid_(grid) {}
  void put(std::initializer_list<QWidget*> cells) {
    int column = 0;
    for (QWidget* cell : cells) {
      if (cell) grid_->addWidget(cell, row_, column);
      ++column;
    }
    ++row_;
  }
  // One cell over `columns` columns.
  void span(QWidget* cell, int columns) { grid_->addWidget(cell, row_++, 0, 1, columns); }
  // The rows keep together at the top when the form is larger than they are.
  void end() { grid_->setRowStretch(row_, 1); }
  QGridLayout* grid() const { return grid_; }

 private:
  QGridLayout* grid_;
  int row_ = 0;
};

}  // namespace lanshan::ui
