/*
 * Spreads a report's bands over pages by walking the rows once and keeping the height used on the
 * current page. Each row opens the groups that begin there, places the detail and closes the
 * groups that end; a band that would pass the end of the body starts a page first, which repeats
 * the headings. Page footers come last, when the last row of each page is known. The first band
 * that no page can hold is recorded in the caller's overflow, and the later steps check it and add
 * nothing more.
 */
#include "report/report_layout.h"

#include <QString>

namespace lanshan::report {
namespace {

class Paginator {
 public:
  Paginator(const ReportTemplate& t, const RowSource& rows, const std::vector<int>& groupFields,
            double contentHeight, const ReportLayout::Measure& measure,
            std::optional<BandOverflow>* overflow)
      : t_(t), rows_(rows), groupFields_(groupFields), measure_(measure), overflow_(overflow) {
    // The footer's template height is taken off beforehand: 277 mm of content with a 10 mm footer
    // leaves a body of 267 mm, and the footer is later placed at 267.
    bodyHeight_ = contentHeight - (t.pageFooter ? t.pageFooter->height : 0);
  }

  std::vector<LaidOutPage> run() {
    const int n = rows_.rowCount();
    // An empty table still gets one page, its headings printed for row -1.
    startPage(true, n > 0 ? 0 : -1);
    std::vector<QString> keys = groupKeys(0, n);
    int headerLevel = 0;  // the outermost group that starts at this row
    for (int row = 0; row < n && !stopped(); ++row) {
      if (row + 1 == n) keepLastRowWithSummary(headerLevel, row);
      placeHeaders(headerLevel, row);
      if (t_.detail) place(*t_.detail, row);
      // Set after the detail is placed: when the detail moves to a new page, the page just
      // finished still records the previous row for its footer.
      lastRow_ = row;
      if (row + 1 < n) {
        std::vector<QString> next = groupKeys(row + 1, n);
        headerLevel = firstDifference(keys, next);
        // The footers get the current row, so they print the last row of the group that ends and
        // not the first of the next.
        placeFooters(headerLevel, row);
        keys = std::move(next);
      } else {
        placeFooters(0, row);
      }
    }
    if (t_.summary && !stopped()) place(*t_.summary, lastRow_);
    if (!stopped()) addPageFooters();
    return std::move(pages_);
  }

 private:
  std::vector<QString> groupKeys(int row, int n) const {
    std::vector<QString> keys;
    if (row >= n) return keys;
    for (int field : groupFields_) keys.push_back(rows_.value(row, field));
    return keys;
  }

  // A change in an outer group restarts the groups inside it, so the first difference decides: {A,
  // 1} to {B, 1} gives 0, {A, 1} to {A, 2} gives 1. Equal keys give the number of keys, and then
  // no header or footer is placed.
  static int firstDifference(const std::vector<QString>& a, const std::vector<QString>& b) {
    for (std::size_t g = 0; g < a.size() && g < b.size(); ++g)
      if (a[g] != b[g]) return static_cast<int>(g);
    return static_cast<int>(a.size());
  }

  void placeHeaders(int level, int row) {
    std::vector<std::pair<const Band*, double>> block;
    double total = 0;
    for (std::size_t g = static_cast<std::size_t>(level); g < t_.groups.size(); ++g) {
      if (!t_.groups[g].header) continue;
      const double h = measure_(*t_.groups[g].header, row);
      block.emplace_back(&*t_.groups[g].header, h);
      total += h;
    }
    if (block.empty()) return;
    if (t_.detail) total += measure_(*t_.detail, row);
    if (y_ + total > bodyHeight_ && roomElsewhere()) startPage(false, row);
    for (const auto& [band, h] : block) place(*band, row, h);
  }

  // The summary (the list's total) never stands alone under the headings
  // of a page of its own: when the last row, its group headers and footers
  // and the summary do not fit together here but would on a new page, the
  // last row goes there with them.
  void keepLastRowWithSummary(int headerLevel, int row) {
    if (!t_.summary || !t_.detail || y_ <= bodyStart_) return;
    double total = measure_(*t_.detail, row) + measure_(*t_.summary, row);
    // The last row closes all groups, so each footer counts, but only the headers from headerLevel
    // inwards are printed with it.
    for (std::size_t g = 0; g < t_.groups.size(); ++g) {
      if (g >= static_cast<std::size_t>(headerLevel) && t_.groups[g].header)
        total += measure_(*t_.groups[g].header, row);
      if (t_.groups[g].footer) total += measure_(*t_.groups[g].footer, row);
    }
    // With a body of 267 mm, 250 used and 25 to come, the row does not fit here; 30 mm of headings
    // plus 25 fit on a new page, so it moves.
    if (y_ + total <= bodyHeight_) return;
    double headings = 0;
    if (t_.pageHeader) headings += measure_(*t_.pageHeader, row);
    if (t_.columnHeader) headings += measure_(*t_.columnHeader, row);
    if (headings + total <= bodyHeight_) startPage(false, row);
  }

  void placeFooters(int level, int row) {
    for (std::size_t g = t_.groups.size(); g-- > static_cast<std::size_t>(level);)
      if (t_.groups[g].footer) place(*t_.groups[g].footer, row);
  }

  void place(const Band& band, int row) { place(band, row, measure_(band, row)); }

  void place(const Band& band, int row, double h) {
    if (stopped()) return;
    if (y_ + h > bodyHeight_ && roomElsewhere()) startPage(false, row);
    // Starting the page can itself record an overflow, when the headings are too tall.
    if (stopped()) return;
    add(band, row, h);
  }

  // A band that does not fit here fits better on a new page: this page
  // holds bands of the body already, or the title.
  bool roomElsewhere() const { return y_ > bodyStart_ || titleOnPage_; }

  void add(const Band& band, int row, double h) {
    if (overflow_ && y_ + h > bodyHeight_ + kTolerance)
      return overflowed(band, row, h, bodyHeight_ - y_);
    pages_.back().bands.push_back(PlacedBand{&band, row, y_, h});
    y_ += h;
  }

  void startPage(bool first, int row) {
    if (!pages_.empty()) pageLastRows_.push_back(lastRow_);
    pages_.emplace_back();
    y_ = 0;
    titleOnPage_ = first && t_.title;
    // The headings go through add() because place() could start another page from within this one.
    if (titleOnPage_) add(*t_.title, row, measure_(*t_.title, row));
    if (t_.pageHeader) add(*t_.pageHeader, row, measure_(*t_.pageHeader, row));
    if (t_.columnHeader) add(*t_.columnHeader, row, measure_(*t_.columnHeader, row));
    bodyStart_ = y_;
  }

  // The page footer prints the fields of the last row of its page, in the
  // room below the body.
  void addPageFooters() {
    pageLastRows_.push_back(lastRow_);
    if (!t_.pageFooter) return;
    const double room = t_.pageFooter->height;
    for (std::size_t p = 0; p < pages_.size(); ++p) {
      const double h = measure_(*t_.pageFooter, pageLastRows_[p]);
      if (overflow_ && h > room + kTolerance)
        return overflowed(*t_.pageFooter, pageLastRows_[p], h, room);
      pages_[p].bands.push_back(PlacedBand{&*t_.pageFooter, pageLastRows_[p], bodyHeight_, room});
    }
  }

  void overflowed(const Band& band, int row, double h, double room) {
    if (!*overflow_) *overflow_ = BandOverflow{&band, row, h, room};
  }
  bool stopped() const { return overflow_ && overflow_->has_value(); }

  // Absorbs rounding in the summed heights, so a band that fills the page exactly is not reported
  // as too tall.
  static constexpr double kTolerance = 1e-6;

  const ReportTemplate& t_;
  const RowSource& rows_;
  const std::vector<int>& groupFields_;
  const ReportLayout::Measure& measure_;
  std::optional<BandOverflow>* overflow_;
  double bodyHeight_ = 0;
  bool titleOnPage_ = false;
  double bodyStart_ = 0;
  double y_ = 0;
  int lastRow_ = -1;
  std::vector<int> pageLastRows_;
  std::vector<LaidOutPage> pages_;
};

}  // namespace

std::vector<LaidOutPage> ReportLayout::paginate(const ReportTemplate& t, const RowSource& rows,
                                                const std::vector<int>& groupFields,
                                                double contentHeight, const Measure& measure,
                                                std::optional<BandOverflow>* overflow) {
  // A value left from an earlier call would stop this pagination before its first row.
  if (overflow) overflow->reset();
  return Paginator(t, rows, groupFields, contentHeight, measure, overflow).run();
}

}  // namespace lanshan::report
