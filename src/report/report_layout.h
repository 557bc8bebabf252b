#pragma once
// Pagination: which bands go on which page, and where. Title first, then
// the page header and column header on every page; group headers, one
// detail per row in row order, group footers; the summary after the last
// row; the page footer at the foot of every page. A band that does not fit
// starts a new page (a group header keeps its first row with it, and the
// summary its last row). A band
// that does not fit even on a page of its own (its wrapped text made it
// taller than the page body) is never laid over the footer or off the
// paper: the pagination stops there and names it.
#include <functional>
#include <optional>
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

// The band, printed for its row, that no page could hold.
struct BandOverflow {
  const Band* band = nullptr;
  int row = -1;
  double height = 0;  // what it needed
  double room = 0;    // what a page offered it
};

class ReportLayout {
 public:
  // The height of a band printed for a row (at least its template height).
  using Measure = std::function<double(const Band&, int row)>;

  // `groupFields` holds the field index of each group of the template.
  // With `overflow`, a band that no page can hold ends the pagination and
  // is told there; without it, it is laid out as it comes.
  static std::vector<LaidOutPage> paginate(const ReportTemplate& t, const RowSource& rows,
                                           const std::vector<int>& groupFields,
                                           double contentHeight, const Measure& measure,
                                           std::optional<BandOverflow>* overflow = nullptr);
};

}  // namespace lanshan::report
