#pragma once
// Pagination: which bands go on which page, and where. Title first, then
// the page header and column header on every page; group headers, one
// detail per row in row order, group footers; the summary after the last
// row; the page footer at the foot of every page. A band that does not fit
// starts a new page (a group header keeps its first row with it).
#include <functional>
#include <vector>

#include "report/report_template.h"
#include "report/row_source.h"

namespace lanshan::report {

struct PlacedBand {
  const Band* band = nullptr;
  int row = -1;       // the row whose fields the band prints; -1 none
  double y = 0;       // millimetres from the top of the page's content area
  double height = 0;  // the band's actual height
};

struct LaidOutPage {
  std::vector<PlacedBand> bands;
};

class ReportLayout {
 public:
  // The height of a band printed for a row (at least its template height).
  using Measure = std::function<double(const Band&, int row)>;

  // `groupFields` holds the field index of each group of the template.
  static std::vector<LaidOutPage> paginate(const ReportTemplate& t, const RowSource& rows,
                                           const std::vector<int>& groupFields,
                                           double contentHeight, const Measure& measure);
};

}  // namespace lanshan::report
