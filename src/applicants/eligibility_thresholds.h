#pragma once
// The threshold table of the eligibility rule (checkcode): 25 rows (check
// types) by 23 columns of whole numbers, all 0 until loaded. Columns 1 to 11
// hold the minimum years in the specialty per education column (A1..A11 of
// CHECK.DBF), columns 12 to 22 the minimum years in post or since graduation
// (B1..B11). Row 25 and column 23 are never loaded and stay 0.
#include <array>

namespace lanshan::applicants {

class Thresholds {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 23;
  static constexpr int kEducationColumns = 11;  // A1..A11 and B1..B11

  // 1-based; 0 outside the table, so nothing reads past it.
  int cell(int row, int column) const;
  void setCell(int row, int column, int value);  // ignored outside the table

  // The specialty minimum and the post minimum of education column `educ`:
  // columns educ and educ + 11.
  int a(int row, int educ) const { return cell(row, educ); }
  int b(int row, int educ) const { return cell(row, educ + kEducationColumns); }
  void setA(int row, int educ, int value) { setCell(row, educ, value); }
  void setB(int row, int educ, int value) { setCell(row, educ + kEducationColumns, value); }

  static bool inside(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }

 private:
  std::array<std::array<int, kColumns>, kRows> cells_{};
};

}  // namespace lanshan::applicants
