/*
 * Sums structure records by funding kind and derives the lines, texts and print conditions of the
 * annual forms from the sums. add() puts each record under one of three kinds; close() must follow
 * the last one, because it forms the total rows and the fourth, combined set that the forms read.
 * Only base sums are stored: vacancies and group totals are worked out in form1() and form2().
 */
#include "poststructure/annual_sums.h"

#include "poststructure/funding_kind.h"
#include "text/strings.h"

namespace lanshan::poststructure {

// The limit of two digits keeps stoi in range. The result can still be as high as 99, so the
// caller checks it against 1 to 13.
int unitTypeNumber(const std::string& compclass) {
  const std::string v = text::trim(compclass);
  if (v.empty() || v.size() > 2 || !text::isAllDigits(v)) return 0;
  return std::stoi(v);
}

// unitType indexes b and tel unchecked, so it must already be 1 to 13; row 13 is kept for the
// total.
void FundingSums::add(const StructureRecord& r, int unitType) {
  const int k = unitType - 1;
  for (int s = 0; s < kSeriesCount; ++s) {
    const auto& c = r.series[s];  // c[n - 1] is figure n
    auto& a = this->a[s];
    // Per series, a takes figures 1, 3, 4, 6, 7, 9, 10, 12 and 13; figures 2, 5, 8 and 11 go only
    // into b.
    a[0] += c[0];
    a[1] += c[2];
    a[2] += c[3];
    a[3] += c[5];
    a[4] += c[6];
    a[5] += c[8];
    a[6] += c[9];
    a[7] += c[11];
    a[8] += c[12];
    auto& t = b[k];
    // These add up over all series for the one unit type. t[2], t[6] and t[10] are sums of two
    // levels, and t[3], t[7] and t[11] repeat the first level alone as a part of them.
    t[2] += c[1] + c[4];
    t[3] += c[1];
    t[4] += c[7];
    t[5] += c[10];
    t[6] += c[0] + c[3];
    t[7] += c[0];
    t[8] += c[6];
    t[9] += c[9];
    t[10] += c[2] + c[5];
    t[11] += c[2];
    t[12] += c[8];
    t[13] += c[11] + c[12];
  }
  // Head counts belong to the record, not to a series; inside the loop above they would be counted
  // once per series.
  b[k][0] += r.pcount[0];
  b[k][1] += r.pcount[2];
  for (int i = 0; i < 5; ++i) tel[k][i] += r.tel[i];
  for (int i = 0; i < 3; ++i) pcount[i] += r.pcount[i];
}

void FundingSums::addAll(const FundingSums& o) {
  for (int s = 0; s < kSeriesCount; ++s)
    for (int i = 0; i < 9; ++i) a[s][i] += o.a[s][i];
  // The total row is left out, since close() rebuilds it from the 13 types.
  for (int k = 0; k < 13; ++k) {
    for (int i = 0; i < 14; ++i) b[k][i] += o.b[k][i];
    for (int i = 0; i < 5; ++i) tel[k][i] += o.tel[k][i];
  }
  for (int i = 0; i < 3; ++i) pcount[i] += o.pcount[i];
}

void FundingSums::close() {
  // Cleared first, so that closing again does not double the totals.
  b[13] = {};
  tel[13] = {};
  for (int k = 0; k < 13; ++k) {
    for (int i = 0; i < 14; ++i) b[13][i] += b[k][i];
    for (int i = 0; i < 5; ++i) tel[13][i] += tel[k][i];
  }
}

Form1Lines FundingSums::form1() const {
  Form1Lines lines{};
  for (int s = 0; s < kSeriesCount; ++s) {
    const auto& x = a[s];
    // All staff appointed, over the levels. The lowest level has two appointed figures, x[7] and
    // x[8], so both are also taken off its posts to get the vacancies. With more appointed than
    // posts a vacancy is negative: 3 posts and 5 appointed give -2.
    const long long a10 = x[1] + x[3] + x[5] + x[7] + x[8];
    const std::array<long long, 14> column = {x[0], x[1], x[0] - x[1], x[2], x[3], x[2] - x[3],
                                             x[4], x[5], x[4] - x[5], x[6], x[7], x[8],
                                             x[6] - x[7] - x[8], a10};
    for (int line = 0; line < 14; ++line) {
      // Series s stands in column s + 1; column 0 gathers the sum of all series.
      lines[line][s + 1] = column[line];
      lines[line][0] += column[line];
    }
  }
  return lines;
}

Form2Lines FundingSums::form2() const {
  Form2Lines lines{};
  for (int k = 0; k < 14; ++k) {
    const auto& x = b[k];  // x[i - 1] is b_i
    // Each group opens with its total, which leaves out the "of which" figure already contained in
    // it. With x[2] = 5, x[3] = 2, x[4] = 7 and x[5] = 3 the total is 15, not 17.
    lines[k] = {x[0], x[1], x[2] + x[4] + x[5], x[2], x[3], x[4], x[5],  x[6] + x[8] + x[9],
                x[6], x[7], x[8], x[9], x[10] + x[12] + x[13], x[10], x[11], x[12], x[13]};
  }
  return lines;
}

std::optional<std::string> AnnualSums::add(const StructureRecord& r) {
  const auto kind = fundingIndex(r.fund);
  // Funding is looked at before the unit type, so a record outside the three kinds never raises
  // the stop message.
  if (!kind) return std::nullopt;
  const int type = unitTypeNumber(r.compclass);
  if (type < 1 || type > 13)
    return "单位" + r.compcode + "的单位类型代码(" + r.compclass + ")不在1至13之内，不能打印！";
  sums_[*kind].add(r, type);
  return std::nullopt;
}

void AnnualSums::close() {
  // The combination is rebuilt from nothing at each close, then closed itself to get its own total
  // rows.
  sums_[3] = {};
  for (int i = 0; i < 3; ++i) {
    sums_[i].close();
    sums_[3].addAll(sums_[i]);
  }
  sums_[3].close();
}

int AnnualSums::presentKinds() const {
  int n = 0;
  for (int i = 0; i < 3; ++i) n += sums_[i].present() ? 1 : 0;
  return n;
}

// With full and partial present but no self-financed units the text is "全额、差额合计（无自收自支）".
std::string AnnualSums::combinationText() const {
  const bool full = sums_[0].present(), partial = sums_[1].present(), self = sums_[2].present();
  std::string t;
  if (full) t += "全额、";
  if (partial) t += self ? "差额、" : "差额";
  if (self) t += "自收自支";
  t += "合计";
  std::string absent;
  if (!full) absent += "无全额";
  if (!partial) absent += "无差额";
  if (!self) absent += "无自收自支";
  if (!absent.empty()) t += "（" + absent + "）";
  return t;
}

std::string AnnualSums::fundingText(int form, FundingScope scope) const {
  switch (scope) {
    case FundingScope::Full: return "全额拨款";
    case FundingScope::Partial: return "差额拨款";
    case FundingScope::SelfFinanced:
      return form == 1 ? "自收自支(企业化管理)" : "自收自支（企业化管理）";
    case FundingScope::Combination: return combinationText();
  }
  return {};
}

bool AnnualSums::prints(int form, FundingScope scope) const {
  // The combination needs at least two kinds with a head count. A single kind prints form 1 when
  // anyone is appointed, and form 2 when the total line's first head count is above zero.
  if (scope == FundingScope::Combination) return presentKinds() >= 2;
  const FundingSums& s = sums(scope);
  if (form == 1) return s.form1()[13][0] > 0;
  return s.form2()[13][0] > 0;
}

std::string AnnualSums::announcement(int form, FundingScope scope) const {
  const std::string title = form == 1 ? "《事业单位专业技术人员聘任年报表》"
                                      : "《事业单位专业技术职务岗位结构年审报表》";
  std::string part;
  switch (scope) {
    case FundingScope::Full: part = "全额拨款"; break;
    case FundingScope::Partial: part = "差额拨款"; break;
    case FundingScope::SelfFinanced: part = "自收自支"; break;
    case FundingScope::Combination: {
      const std::string t = combinationText();
      // Cutting at "合计" drops that word and the note on absent kinds behind it, leaving for
      // example "全额、差额".
      part = t.substr(0, t.find("合计"));
      break;
    }
  }
  return "将要打印" + title + "(" + part + ")，请准备好打印机！";
}

}  // namespace lanshan::poststructure
