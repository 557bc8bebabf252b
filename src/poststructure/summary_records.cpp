/*
 * Adds unit records up into three totals, one per funding kind, and then tests each total against
 * its field's limits. The sums are kept as long long and tested only after all records are in, so
 * the outcome does not depend on record order. The first total that is too large replaces the
 * whole result with a message.
 */
#include "poststructure/summary_records.h"

#include "poststructure/funding_kind.h"

namespace lanshan::poststructure {

std::string sumTooLarge(const std::string& unit, const std::string& what) {
  return "<" + unit + ">的" + what + "合计数超出了数据的宽度，不能继续！";
}

std::variant<std::array<StructureRecord, 3>, std::string> SummaryRecords::make(
    const std::vector<StructureRecord>& records, const std::string& mycompcode,
    const std::string& mycompname, const text::Date& today,
    const std::vector<std::string>& seriesNames) {
  std::array<StructureRecord, 3> sums;
  for (int i = 0; i < 3; ++i) {
    sums[i].compcode = mycompcode;
    sums[i].fdate = today;
    // The code set here also serves below to find the kind's name again.
    sums[i].fund = kFundingKinds[i].code;
    sums[i].correct = false;
  }
  for (const auto& r : records) {
    const auto i = fundingIndex(r.fund);
    if (!i) continue;
    StructureRecord& s = sums[*i];
    for (int k = 0; k < 3; ++k) s.pcount[k] += r.pcount[k];
    for (int k = 0; k < 5; ++k) s.tel[k] += r.tel[k];
    // Number 14 is added like the others, so if it equals the sum of the first 13 in each record,
    // it does so in the total too.
    for (int n = 0; n < kSeriesCount; ++n)
      for (int k = 0; k < 14; ++k) s.series[n][k] += r.series[n][k];
  }
  const char* counts[3] = {"编制数", "编制内实有总人数", "专技人员数"};
  for (const auto& s : sums) {
    const std::string unit = mycompname + "(" + kFundingKinds[*fundingIndex(s.fund)].name + ")";
    // The limit itself still fits: 999999 passes, 1000000 stops the report.
    for (int k = 0; k < 3; ++k)
      if (s.pcount[k] > 999999) return sumTooLarge(unit, counts[k]);
    for (int k = 0; k < 5; ++k)
      if (s.tel[k] > 9999) return sumTooLarge(unit, "附报人数");
    for (int n = 0; n < kSeriesCount; ++n)
      if (!FigurePacking::packNumbers(s.series[n])) {
        // A series without a loaded name is called by its number, counted from 1: n = 4 gives
        // "系列5".
        const std::string name = n < static_cast<int>(seriesNames.size())
                                     ? seriesNames[n]
                                     : "系列" + std::to_string(n + 1);
        return sumTooLarge(unit, name + "系列");
      }
  }
  return sums;
}

}  // namespace lanshan::poststructure
