/*
 * Builds the menu table once and answers questions about it. Small helpers each make one kind of
 * entry, wrappers add a help topic or a flag, and buildTable() lists the results in menu order.
 * Entries are linked only by pad number and dotted position, not by pointers: chainOf() finds the
 * entries above a bar by cutting its position at the dots, and entryEnabled() asks the condition
 * of each of them. A bar therefore states only the condition it adds to those above it.
 */
#include "app/menu_table.h"

#include <utility>

namespace lanshan::app {

namespace {

using C = MenuCondition;

// The position stays empty, which is what findEntry(n, "") matches to find the pad.
MenuEntry pad(int n, std::string caption, C condition = C::always()) {
  MenuEntry e;
  e.pad = n;
  e.kind = EntryKind::Pad;
  e.caption = std::move(caption);
  e.condition = std::move(condition);
  return e;
}

// Gets no action, as it only opens its popup. Its condition also governs the bars below it,
// because chainOf() includes it for them.
MenuEntry popup(int n, std::string position, std::string caption, C condition = C::always()) {
  MenuEntry e;
  e.pad = n;
  e.position = std::move(position);
  e.kind = EntryKind::Popup;
  e.caption = std::move(caption);
  e.condition = std::move(condition);
  return e;
}

// A line uses up a position like a bar does: in pad 2 the line "1.3" stands between the bars "1.2"
// and "1.4". Caption and action stay empty.
MenuEntry separator(int n, std::string position) {
  MenuEntry e;
  e.pad = n;
  e.position = std::move(position);
  e.kind = EntryKind::Separator;
  return e;
}

// A bar that does nothing.
MenuEntry nothing(int n, std::string position, std::string caption, C condition = C::always()) {
  // The kind is left at its default, Bar. opens() and runs() start from this entry and fill in the
  // action, so an empty action is what marks a bar without work.
  MenuEntry e;
  e.pad = n;
  e.position = std::move(position);
  e.caption = std::move(caption);
  e.condition = std::move(condition);
  return e;
}

// A bar that opens `form` with `mode` (possibly through a procedure).
MenuEntry opens(int n, std::string position, std::string caption, std::string form,
                std::string mode = {}, C condition = C::always()) {
  MenuEntry e = nothing(n, std::move(position), std::move(caption), std::move(condition));
  // Must come before the two moves below, which may leave `form` and `mode` empty. The mode is
  // part of the id, so one form can have several actions: "DRIVER" with "2" gives "DRIVER/2", with
  // "1" it gives "DRIVER/1".
  e.action = actionId(form, mode);
  e.form = std::move(form);
  e.mode = std::move(mode);
  return e;
}

// A bar whose procedure does its work inline or is provided by the shell.
MenuEntry runs(int n, std::string position, std::string caption, std::string action,
               C condition = C::always()) {
  MenuEntry e = nothing(n, std::move(position), std::move(caption), std::move(condition));
  // Form and mode stay empty here, so the action id alone says what the bar does.
  e.action = std::move(action);
  return e;
}

// Like modeless() and barOff(), takes the entry by value and returns it changed, so the wrappers
// can be nested around opens() or runs() in any order. Bar 7/4 gets both its topic "605" and its
// modeless flag that way.
MenuEntry topic(MenuEntry e, std::string helpTopic) {
  e.helpTopic = std::move(helpTopic);
  return e;
}

MenuEntry modeless(MenuEntry e) {
  e.modeless = true;
  return e;
}

MenuEntry barOff(MenuEntry e) {
  e.barOffMeanwhile = true;
  return e;
}

// Positions must be unique within a pad, since findEntry() returns the first match, and a bar
// "4.1" needs an entry "4" in the same pad or entryEnabled() keeps it closed. Where a bar has a
// condition but no mode word, `{}` fills the mode argument so that the condition lands in the
// right place.
std::vector<MenuEntry> buildTable() {
  // Shared by the entries for administrators; each one receives its own copy.
  const C admin = C::administrator();
  return {
      // 1 数据录入
      pad(1, "[\\<P]数据录入"),
      popup(1, "1", "市内评审人员数据", C::right(1)),
      opens(1, "1.1", "数据录入", "PINPUT"),
      opens(1, "1.2", "数据修改（对未编码人员）", "F_COMBO", "MODIFY"),
      nothing(1, "2", "报省评审人员数据", C::right(1)),
      popup(1, "3", "认定人员数据", C::right(1)),
      barOff(opens(1, "3.1", "数据录入", "DGINPUT", "INPUT")),
      barOff(opens(1, "3.2", "数据修改", "DGSELECT")),
      popup(1, "4", "数据删除", admin),
      topic(opens(1, "4.1", "报评数据(对未编码个人)", "F_COMBO", "DELETE"), "104"),
      topic(opens(1, "4.2", "报评数据(对已编码个人)", "F_COMBO", "DEL_FIRST_ONE"), "104"),
      topic(runs(1, "4.3", "所有申报评审人员数据", kActionDeleteAllApplicants), "103"),
      runs(1, "4.4", "所有申报认定人员数据", kActionDeleteAllRecognised),

      // 2 数据上报
      pad(2, "[\\<D]数据上报", admin),
      popup(2, "1", "市内评审申报数据上报"),
      topic(opens(2, "1.1", "市内评审人员数据上报（本主管→上一级主管）", "TOFLPY1"), "105"),
      topic(opens(2, "1.2", "市内评审人员数据上报（基层→主管）", "TOFLPY2"), "105"),
      separator(2, "1.3"),
      topic(opens(2, "1.4", "市内评审个人数据浏览", "VIEWDATA"), "105"),
      separator(2, "1.5"),
      barOff(opens(2, "2", "认定人员数据上报", "DGREPORT")),
      runs(2, "3", "授权评委会评审结果上报", kActionExportAuthorised),
      opens(2, "4", "区局初级评审结果报市备案", "TOFLPY3"),

      // 3 数据接收
      pad(3, "[\\<T]数据接收", C::receivingOpen() && C::right(2)),
      popup(3, "1", "市内评审申报数据接收"),
      opens(3, "1.1", "来自下一级主管", "DRIVER", "2", C::notLevel2Unit()),
      opens(3, "1.2", "来自基层", "DRIVER", "1"),
      nothing(3, "2", "报省评审人员数据接收"),
      barOff(opens(3, "3", "认定人员数据接收", "RCVDIR")),
      opens(3, "4", "专技人员聘任年报数据接收", "STRECEIVE"),
      opens(3, "5", "授权评委会接收编码(来自市人事局)", "DRIVER", "3"),
      opens(3, "6", "授权评委会接收测试成绩", "DRIVER", "4"),
      opens(3, "7", "授权评委会接收评审结果", "DRIVER", "5"),

      // 4 辅助
      pad(4, "[\\<H]辅助"),
      popup(4, "1", "市内评审人员申报信息查询"),
      topic(opens(4, "1.1", "按身份证号查询", "F_ID"), "106"),
      topic(opens(4, "1.2", "按混合条件查询（未编码人员）", "F_COMBO", "SHOW_JC"), "106"),
      topic(opens(4, "1.3", "按混合条件查询（编码人员）", "F_COMBO", "SHOW_ZG"), "106"),
      nothing(4, "2", "报省评审人员申报信息查询"),
      opens(4, "3", "区局自评结果查询", "F_COMBO", "QUERY", admin),
      runs(4, "4", "数据接收紧急恢复打印", kActionReprintReceipts, C::right(2)),

      // 5 评委管理
      pad(5, "[\\<E]评委管理"),
      opens(5, "1", "评委信息录入", "CMT_COMBO", "INPUT2"),
      opens(5, "2", "评委信息修改", "CMT_COMBO", "MODIFY"),
      opens(5, "3", "评委信息删除", "CMT_COMBO", "DELETE"),
      topic(opens(5, "4", "评委信息上报", "TOFLPY4"), "105"),

      // 6 评审
      pad(6, "[\\<M]评审", C::right(3)),
      opens(6, "1", "水平能力测试结果维护", "DB_COMBO", "INPUT", C::right(3)),
      opens(6, "2", "水平能力测试结果审核", "DB_COMBO", "CHECK", C::right(5)),
      opens(6, "3", "破格评议结果维护", "PGPY_COMBO", "INPUT"),
      opens(6, "4", "破格评议结果审核", "PGPY_COMBO", "CHECK"),
      opens(6, "5", "评审投票结果维护", "PS_COMBO", "INPUT", C::right(4)),
      opens(6, "6", "评审投票结果审核", "PS_COMBO", "CHECK", C::right(5)),

      // 7 下文
      pad(7, "[\\<F]下文"),
      topic(opens(7, "1", "区局自评通过人员名单打印", "ZHB_COMBO", "ZC_PRINT", C::right(6)), "601"),
      opens(7, "2", "申报认定人员情况表", "DB_COMBO", "DEGREE"),
      topic(opens(7, "3", "初始化文号", "INT_FILE", {}, admin), "604"),
      modeless(topic(opens(7, "4", "文件参数设定", "SETFILE", {}, admin), "605")),
      modeless(opens(7, "5", "初级各类人员发文", "FWSELECT", {}, C::right(6))),
      topic(opens(7, "6", "文件打印", "B3ENO", {}, C::right(6)), "602"),
      topic(opens(7, "7", "文号删除", "DEL_FILE", {}, admin), "603"),

      // 8 打印
      pad(8, "[\\<R] 打印"),
      popup(8, "1", "市内评审人员数据打印（未编码人员）"),
      topic(opens(8, "1.1", "按单位、级别顺序", "F_COMBO", "PRINT1"), "701"),
      topic(opens(8, "1.2", "按级别、专业顺序", "F_COMBO", "PRINT2"), "701"),
      topic(opens(8, "2", "水平能力测试对象名单", "DB_COMBO", "PRINT"), "701"),
      topic(opens(8, "3", "破格评议投票表", "PGPY_COMBO", "PRINTT"), "701"),
      opens(8, "4", "评审投票表（区局自评）", "PS_COMBO", "PRINT"),
      topic(opens(8, "5", "申报人员综合表(破格评议用)", "ZHB_COMBO", "PGPY"), "701"),
      topic(opens(8, "6", "申报人员综合表(评审用,按袋号)", "ZHB_COMBO", "PSB"), "701"),
      topic(opens(8, "7", "申报人员综合表(评审用,按专业)", "ZHB_COMBO", "PS"), "701"),
      topic(opens(8, "8", "区局自评结果一览表", "YLB_COMBO"), "701"),
      popup(8, "9", "专技人员聘任年报表"),
      opens(8, "9.1", "年报表", "STPRINT"),
      runs(8, "9.2", "原始数据采集表", kActionPrintDataTable),
      opens(8, "10", "初级资格证书", "ZSNO"),

      // 9 系统
      pad(9, "[\\<S]系统"),
      popup(9, "1", "本部门所属单位数据管理", admin && C::notLevel3Unit()),
      topic(opens(9, "1.1", "增加", "SUBCOMP", "ADD"), "901"),
      modeless(topic(opens(9, "1.2", "修改", "SUBCOMPC", "MODIFY"), "901")),
      modeless(topic(opens(9, "1.3", "删除", "SUBCOMPC", "DELETE"), "901")),
      topic(opens(9, "1.4", "分发", "COMPDIST"), "901"),
      topic(opens(9, "2", "接收区、局分发的数据", "COMPRECV", {},
                  admin && C::distributionFromAbove()),
            "901"),
      topic(opens(9, "3", "本部门(单位)设置", "CMODIFY", {}, admin), "901"),
      popup(9, "4", "区、局初评会设置", admin && C::level1Unit()),
      modeless(opens(9, "4.1", "增加", "FIRSTADD")),
      opens(9, "4.2", "修改", "FIRSTCHOI", "MODIFY"),
      opens(9, "4.3", "删除", "FIRSTCHOI", "DELETE"),
      opens(9, "4.4", "浏览", "FIRSTCHOI", "SHOW"),
      popup(9, "5", "用户管理", admin),
      opens(9, "5.1", "增加用户", "ADDUSER"),
      opens(9, "5.2", "删除用户", "USERCHOI", "DELETE"),
      opens(9, "5.3", "修改用户口令和权限", "USERCHOI", "MODIFY"),
      opens(9, "5.4", "浏览用户", "USERCHOI", "SHOW"),
      modeless(opens(9, "6", "修改本人口令", "PASSMODI")),
      runs(9, "7", "锁定/解开锁定数据接收", kActionReceivingLock, admin),
      separator(9, "8"),
      runs(9, "9", "退出系统并以其他身份登录", kActionRelogin),
      separator(9, "10"),
      runs(9, "11", "退出系统", kActionQuit),

      // 10 帮助
      pad(10, "[\\<A]帮助"),
      modeless(topic(runs(10, "1", "帮助", kActionHelp), "001")),
      runs(10, "2", "关于", kActionAbout),
  };
}

// "1.2" -> "1"; "3" -> "".
std::string parentPosition(const std::string& position) {
  // Cuts at the last dot, so one call climbs one level: "1.2.3" would give "1.2", then "1", then
  // the empty string that ends the loop in chainOf().
  const auto dot = position.rfind('.');
  return dot == std::string::npos ? std::string() : position.substr(0, dot);
}

}  // namespace

const std::vector<MenuEntry>& mainMenuTable() {
  // Built on the first call and constant from then on, so pointers to its entries stay valid and
  // can serve as map keys, as they do in MainMenu.
  static const std::vector<MenuEntry> table = buildTable();
  return table;
}

// A linear search that compares positions as text: "1" does not match "10" or "1.1".
const MenuEntry* findEntry(int pad, std::string_view position) {
  for (const MenuEntry& e : mainMenuTable())
    if (e.pad == pad && e.position == position) return &e;
  return nullptr;
}

std::vector<const MenuEntry*> chainOf(const MenuEntry& entry) {
  std::vector<const MenuEntry*> chain;
  // A pad has nothing above it; without this return it would be listed twice, once as the pad and
  // once as the entry itself.
  if (entry.isPad()) return {&entry};
  // May be null when the pad number is not in the table, and so may the lookups in the loop below.
  // The nulls are kept in the chain for entryEnabled() to see.
  chain.push_back(findEntry(entry.pad, ""));
  std::vector<const MenuEntry*> above;
  for (std::string p = parentPosition(entry.position); !p.empty(); p = parentPosition(p))
    above.push_back(findEntry(entry.pad, p));
  // The loop climbed from the nearest parent outwards, so the list is added in reverse to run from
  // the top down. For 9/"1.2" the chain is pad 9, bar "1", bar "1.2".
  chain.insert(chain.end(), above.rbegin(), above.rend());
  // Points at the caller's own object, not at the table's entry, so the chain must not outlive it.
  chain.push_back(&entry);
  return chain;
}

bool entryEnabled(const MenuEntry& entry, const data::LoginState& state) {
  // Bar 9/"1.2" has no condition of its own, yet it is closed for everyone but an administrator,
  // and for the unit code "001002003", because bar "1" above it fails. A null link counts as
  // closed.
  for (const MenuEntry* e : chainOf(entry))
    if (e == nullptr || !e->condition.holds(state)) return false;
  return true;
}

}  // namespace lanshan::app
