/*
 * Tests a post-structure record before it is stored. firstFailure goes from the date through the
 * head counts to the level rules, calling levelFault for each named series, and stops at the first
 * fault with the place for the focus. doubtful is a separate test, which compares head counts with
 * the qualified staff. Nothing here changes the record.
 */
#include "poststructure/structure_rules.h"

namespace lanshan::poststructure {

const char* StructureRules::doubtfulQuestion() {
  // Static, so the pointer returned stays valid after the call.
  static const std::string q = "数据有错误。请核对编制内外人员总数、专技人员数、具备专技资格人员数！\n\n" +
                               std::string(18, ' ') + "是否存盘？";
  return q.c_str();
}

std::optional<std::string> StructureRules::levelFault(const SeriesFigures& c,
                                                      const std::string& name) {
  // c[k - 1] is figure k.
  if (c[2] > c[1]) return "数据错误：<" + name + ",正高级>，已聘数不能超过具备资格人数，请修改！";
  // The surplus is carried down. With c[1]=5 and c[2]=3, s1 is 2; c[4]=4 then allows c[5] up to 6,
  // and c[5]=6 leaves s2 at 0, so c[8] may not exceed c[7].
  const long long s1 = c[1] - c[2];
  if (c[5] > c[4] + s1)
    return "数据错误：<" + name + ",副高级>，已聘数不能超过具备资格人数加高资低聘人数(" +
           std::to_string(s1) + "人)，请修改！";
  const long long s2 = s1 + c[4] - c[5];
  if (c[8] > c[7] + s2)
    return "数据错误：<" + name + ",中级>，已聘数不能超过具备资格人数加高资低聘人数(" +
           std::to_string(s2) + "人)，请修改！";
  const long long s3 = s2 + c[7] - c[8];
  if (c[11] + c[12] > c[10] + s3)
    return "数据错误：<" + name + ",初级>，已聘数相加不能超过具备资格人数加高资低聘人数(" +
           std::to_string(s3) + "人)，请修改！";
  return std::nullopt;
}

std::optional<RuleFailure> StructureRules::firstFailure(const StructureRecord& r, bool dateValid,
                                                        const std::vector<std::string>& names) {
  if (!dateValid) return RuleFailure{kBadDate, RuleFocus::Year};
  if (r.pcount[0] == 0)
    return RuleFailure{"数据错误：填报单位的编制数没有填写，请修改！", RuleFocus::Pcount1};
  if (r.pcount[1] == 0)
    return RuleFailure{"数据错误：填报单位的总人数没有填写，请修改！", RuleFocus::Pcount2};
  if (r.pcount[2] == 0)
    return RuleFailure{"数据错误：填报单位的专业技术人员总数没有填写，请修改！", RuleFocus::Pcount3};
  // Series beyond the list of names are not tested; the smaller count also keeps both indexes in
  // range.
  const int shown = std::min<int>(kSeriesCount, static_cast<int>(names.size()));
  for (int s = 0; s < shown; ++s)
    if (auto fault = levelFault(r.series[s], names[s]))
      return RuleFailure{*fault, RuleFocus::GridTopLeft};
  return std::nullopt;
}

bool StructureRules::doubtful(const StructureRecord& r) {
  long long qualified = 0;
  for (const auto& c : r.series) qualified += c[1] + c[4] + c[7] + c[10];
  // Equality passes on both sides: with 10 qualified and 12 employed, 10 to 12 specialists raise
  // no doubt.
  return r.pcount[2] < qualified || r.pcount[2] > r.pcount[1];
}

}  // namespace lanshan::poststructure
