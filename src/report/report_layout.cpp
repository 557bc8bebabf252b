#include "report/report_layout.h"

#include <QString>

namespace lanshan::report {
namespace {

class Paginator {
 public:
  Paginator(const ReportTemplate& t, const RowSource& rows, const std::vector<int>& groupFields,
            double contentHeight, const ReportLayout::Measure& measure)
      : t_(t), rows_(rows), groupFields_(groupFields), measure_(measure) {
    bodyHeight_ = contentHeight - (t.pageFooter ? t.pageFooter->height : 0);
  }

  std::vector<LaidOutPage> run() {
    const int n = rows_.rowCount();
    startPage(true, n > 0 ? 0 : -1);
    std::vector<QString> keys = groupKeys(0, n);
    int headerLevel = 0;  // the outermost group that starts at this row
    for (int row = 0; row < n; ++row) {
      placeHeaders(headerLevel, row);
      if (t_.detail) place(*t_.detail, row);
      lastRow_ = row;
      if (row + 1 < n) {
        std::vector<QString> next = groupKeys(row + 1, n);
        headerLevel = firstDifference(keys, next);
        placeFooters(headerLevel, row);
        keys = std::move(next);
      } else {
        placeFooters(0, row);
      }
    }
    if (t_.summary) place(*t_.summary, lastRow_);
    addPageFooters();
    return std::move(pages_);
  }

 private:
  std::vector<QString> groupKeys(int row, int n) const {
    std::vector<QString> keys;
    if (row >= n) return keys;
    for (int field : groupFields_) keys.push_back(rows_.value(row, field));
    return keys;
  }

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
    if (y_ + total > bodyHeight_ && y_ > bodyStart_) startPage(false, row);
    for (const auto& [band, h] : block) add(*band, row, h);
  }

  void placeFooters(int level, int row) {
    for (std::size_t g = t_.groups.size(); g-- > static_cast<std::size_t>(level);)
      if (t_.groups[g].footer) place(*t_.groups[g].footer, row);
  }

  void place(const Band& band, int row) {
    const double h = measure_(band, row);
    if (y_ + h > bodyHeight_ && y_ > bodyStart_) startPage(false, row);
    add(band, row, h);
  }

  void add(const Band& band, int row, double h) {
    pages_.back().bands.push_back(PlacedBand{&band, row, y_, h});
    y_ += h;
  }

  void startPage(bool first, int row) {
    if (!pages_.empty()) pageLastRows_.push_back(lastRow_);
    pages_.emplace_back();
    y_ = 0;
    if (first && t_.title) add(*t_.title, row, measure_(*t_.title, row));
    if (t_.pageHeader) add(*t_.pageHeader, row, measure_(*t_.pageHeader, row));
    if (t_.columnHeader) add(*t_.columnHeader, row, measure_(*t_.columnHeader, row));
    bodyStart_ = y_;
  }

  // The page footer prints the fields of the last row of its page.
  void addPageFooters() {
    pageLastRows_.push_back(lastRow_);
    if (!t_.pageFooter) return;
    for (std::size_t p = 0; p < pages_.size(); ++p)
      pages_[p].bands.push_back(
          PlacedBand{&*t_.pageFooter, pageLastRows_[p], bodyHeight_, t_.pageFooter->height});
  }

  const ReportTemplate& t_;
  const RowSource& rows_;
  const std::vector<int>& groupFields_;
  const ReportLayout::Measure& measure_;
  double bodyHeight_ = 0;
  double bodyStart_ = 0;
  double y_ = 0;
  int lastRow_ = -1;
  std::vector<int> pageLastRows_;
  std::vector<LaidOutPage> pages_;
};

}  // namespace

std::vector<LaidOutPage> ReportLayout::paginate(const ReportTemplate& t, const RowSource& rows,
                                                const std::vector<int>& groupFields,
                                                double contentHeight, const Measure& measure) {
  return Paginator(t, rows, groupFields, contentHeight, measure).run();
}

}  // namespace lanshan::report
