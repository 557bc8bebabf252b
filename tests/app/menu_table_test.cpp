/*
 * Compares the main menu table with two lists kept here by hand. kCaptions holds every row in
 * order with its caption, and kDispatch holds what each bar with an action opens. Further tests
 * check rules that tie the rows together: places counted without gaps, popups above their bars,
 * and action ids used once. A new bar therefore needs a row in kCaptions at the right place and,
 * if it has an action, one in kDispatch too. The last suite covers the change of captions into
 * Qt's notation.
 */
#include "app/menu_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace lanshan::app;

namespace {

// One expected row of the menu table, compared field by field at the same index.
struct Caption {
  int pad;
  // Places are joined by dots from the pad down: "3.1" is the first place in the popup at place 3.
  std::string position;  // "" for the pad
  std::string caption;   // "" for a separator line
};

// Every pad and bar of the main menu, in order.
const std::vector<Caption> kCaptions = {
    {1, "", "[\\<P]数据录入"},
    {1, "1", "市内评审人员数据"},
    {1, "1.1", "数据录入"},
    {1, "1.2", "数据修改（对未编码人员）"},
    {1, "2", "报省评审人员数据"},
    {1, "3", "认定人员数据"},
    {1, "3.1", "数据录入"},
    {1, "3.2", "数据修改"},
    {1, "4", "数据删除"},
    {1, "4.1", "报评数据(对未编码个人)"},
    {1, "4.2", "报评数据(对已编码个人)"},
    {1, "4.3", "所有申报评审人员数据"},
    {1, "4.4", "所有申报认定人员数据"},
    {2, "", "[\\<D]数据上报"},
    {2, "1", "市内评审申报数据上报"},
    {2, "1.1", "市内评审人员数据上报（本主管→上一级主管）"},
    {2, "1.2", "市内评审人员数据上报（基层→主管）"},
    {2, "1.3", ""},
    {2, "1.4", "市内评审个人数据浏览"},
    {2, "1.5", ""},
    {2, "2", "认定人员数据上报"},
    {2, "3", "授权评委会评审结果上报"},
    {2, "4", "区局初级评审结果报市备案"},
    {3, "", "[\\<T]数据接收"},
    {3, "1", "市内评审申报数据接收"},
    {3, "1.1", "来自下一级主管"},
    {3, "1.2", "来自基层"},
    {3, "2", "报省评审人员数据接收"},
    {3, "3", "认定人员数据接收"},
    {3, "4", "专技人员聘任年报数据接收"},
    {3, "5", "授权评委会接收编码(来自市人事局)"},
    {3, "6", "授权评委会接收测试成绩"},
    {3, "7", "授权评委会接收评审结果"},
    {4, "", "[\\<H]辅助"},
    {4, "1", "市内评审人员申报信息查询"},
    {4, "1.1", "按身份证号查询"},
    {4, "1.2", "按混合条件查询（未编码人员）"},
    {4, "1.3", "按混合条件查询（编码人员）"},
    {4, "2", "报省评审人员申报信息查询"},
    {4, "3", "区局自评结果查询"},
    {4, "4", "数据接收紧急恢复打印"},
    {5, "", "[\\<E]评委管理"},
    {5, "1", "评委信息录入"},
    {5, "2", "评委信息修改"},
    {5, "3", "评委信息删除"},
    {5, "4", "评委信息上报"},
    {6, "", "[\\<M]评审"},
    {6, "1", "水平能力测试结果维护"},
    {6, "2", "水平能力测试结果审核"},
    {6, "3", "破格评议结果维护"},
    {6, "4", "破格评议结果审核"},
    {6, "5", "评审投票结果维护"},
    {6, "6", "评审投票结果审核"},
    {7, "", "[\\<F]下文"},
    {7, "1", "区局自评通过人员名单打印"},
    {7, "2", "申报认定人员情况表"},
    {7, "3", "初始化文号"},
    {7, "4", "文件参数设定"},
    {7, "5", "初级各类人员发文"},
    {7, "6", "文件打印"},
    {7, "7", "文号删除"},
    {8, "", "[\\<R] 打印"},
    {8, "1", "市内评审人员数据打印（未编码人员）"},
    {8, "1.1", "按单位、级别顺序"},
    {8, "1.2", "按级别、专业顺序"},
    {8, "2", "水平能力测试对象名单"},
    {8, "3", "破格评议投票表"},
    {8, "4", "评审投票表（区局自评）"},
    {8, "5", "申报人员综合表(破格评议用)"},
    {8, "6", "申报人员综合表(评审用,按袋号)"},
    {8, "7", "申报人员综合表(评审用,按专业)"},
    {8, "8", "区局自评结果一览表"},
    {8, "9", "专技人员聘任年报表"},
    {8, "9.1", "年报表"},
    {8, "9.2", "原始数据采集表"},
    {8, "10", "初级资格证书"},
    {9, "", "[\\<S]系统"},
    {9, "1", "本部门所属单位数据管理"},
    {9, "1.1", "增加"},
    {9, "1.2", "修改"},
    {9, "1.3", "删除"},
    {9, "1.4", "分发"},
    {9, "2", "接收区、局分发的数据"},
    {9, "3", "本部门(单位)设置"},
    {9, "4", "区、局初评会设置"},
    {9, "4.1", "增加"},
    {9, "4.2", "修改"},
    {9, "4.3", "删除"},
    {9, "4.4", "浏览"},
    {9, "5", "用户管理"},
    {9, "5.1", "增加用户"},
    {9, "5.2", "删除用户"},
    {9, "5.3", "修改用户口令和权限"},
    {9, "5.4", "浏览用户"},
    {9, "6", "修改本人口令"},
    {9, "7", "锁定/解开锁定数据接收"},
    {9, "8", ""},
    {9, "9", "退出系统并以其他身份登录"},
    {9, "10", ""},
    {9, "11", "退出系统"},
    {10, "", "[\\<A]帮助"},
    {10, "1", "帮助"},
    {10, "2", "关于"},
};

TEST(MenuTable, EveryPadAndBarInOrderWithItsCaption) {
  const auto& table = mainMenuTable();
  // Stops the test when the lengths differ, since the loop indexes both lists with the same
  // counter.
  ASSERT_EQ(table.size(), kCaptions.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Names the row in every failure below; without it a shifted table would give a long run of
    // unlabelled mismatches.
    SCOPED_TRACE("row " + std::to_string(i) + " " + kCaptions[i].caption);
    EXPECT_EQ(table[i].pad, kCaptions[i].pad);
    EXPECT_EQ(table[i].position, kCaptions[i].position);
    EXPECT_EQ(table[i].caption, kCaptions[i].caption);
    // A separator is a row with an empty caption and nothing else is, so the flag is checked in
    // both directions.
    EXPECT_EQ(table[i].isSeparator(), kCaptions[i].caption.empty());
  }
}

TEST(MenuTable, PositionsCountEveryPlaceOfTheirPopupFromOne) {
  // Within each popup the places run 1, 2, 3 ... with separators counted.
  std::map<std::string, int> last;  // "pad:parent" -> last place seen
  // Relies on the table order: the places of one popup must come in rising order, though bars of a
  // deeper popup may stand between them.
  for (const MenuEntry& e : mainMenuTable()) {
    if (e.isPad()) continue;
    // Splits at the last dot. "1.2" gives parent "1" and place 2; "11" has no dot, so its parent
    // is empty and its place is 11.
    const auto dot = e.position.rfind('.');
    const std::string parent = dot == std::string::npos ? "" : e.position.substr(0, dot);
    // Compared as a number, because as text "10" would sort before "9".
    const int place = std::stoi(dot == std::string::npos ? e.position : e.position.substr(dot + 1));
    // The pad belongs to the key because positions repeat between pads: bar 9 1.2 counts under
    // "9:1" and bar 9 11 under "9:".
    const std::string key = std::to_string(e.pad) + ":" + parent;
    // A key not seen before starts at 0, so the first place must be 1. Separators take a number
    // too: on pad 9 the line at 8 makes the next bar 9.
    EXPECT_EQ(place, last[key] + 1) << e.pad << " " << e.position;
    // Takes over the place found and does not just count up, so one gap gives one failure and not
    // one for every later bar.
    last[key] = place;
    // A dotted position needs a row for its parent, and that row must be a popup, not a bar that
    // could be chosen itself.
    if (!parent.empty()) {
      const MenuEntry* up = findEntry(e.pad, parent);
      ASSERT_NE(up, nullptr);
      EXPECT_EQ(up->kind, EntryKind::Popup) << e.position;
    }
  }
}

// What one bar is expected to start. Pads, popups, separators and the bars without an action have
// no row in the list.
struct Dispatch {
  int pad;
  std::string position;
  std::string form;  // "" for an inline procedure or the shell
  // Empty when the form takes no mode word. Where several bars open the same form, this is what
  // tells them apart.
  std::string mode;
  // Kept as text, so that leading zeros as in "001" survive; empty when the bar sets no topic.
  std::string helpTopic;
  bool modeless;
  // Expected value of barOffMeanwhile. It is set for four bars, those at 1 3.1, 1 3.2, 2 2 and 3
  // 3.
  bool barOff;
};

// What each bar opens, with its mode word, help topic and menu-bar switch.
const std::vector<Dispatch> kDispatch = {
    {1, "1.1", "PINPUT", "", "", false, false},
    {1, "1.2", "F_COMBO", "MODIFY", "", false, false},
    {1, "3.1", "DGINPUT", "INPUT", "", false, true},
    {1, "3.2", "DGSELECT", "", "", false, true},
    {1, "4.1", "F_COMBO", "DELETE", "104", false, false},
    {1, "4.2", "F_COMBO", "DEL_FIRST_ONE", "104", false, false},
    {1, "4.3", "", "", "103", false, false},
    {1, "4.4", "", "", "", false, false},
    {2, "1.1", "TOFLPY1", "", "105", false, false},
    {2, "1.2", "TOFLPY2", "", "105", false, false},
    {2, "1.4", "VIEWDATA", "", "105", false, false},
    {2, "2", "DGREPORT", "", "", false, true},
    {2, "3", "", "", "", false, false},
    {2, "4", "TOFLPY3", "", "", false, false},
    {3, "1.1", "DRIVER", "2", "", false, false},
    {3, "1.2", "DRIVER", "1", "", false, false},
    {3, "3", "RCVDIR", "", "", false, true},
    {3, "4", "STRECEIVE", "", "", false, false},
    {3, "5", "DRIVER", "3", "", false, false},
    {3, "6", "DRIVER", "4", "", false, false},
    {3, "7", "DRIVER", "5", "", false, false},
    {4, "1.1", "F_ID", "", "106", false, false},
    {4, "1.2", "F_COMBO", "SHOW_JC", "106", false, false},
    {4, "1.3", "F_COMBO", "SHOW_ZG", "106", false, false},
    {4, "3", "F_COMBO", "QUERY", "", false, false},
    {4, "4", "", "", "", false, false},
    {5, "1", "CMT_COMBO", "INPUT2", "", false, false},
    {5, "2", "CMT_COMBO", "MODIFY", "", false, false},
    {5, "3", "CMT_COMBO", "DELETE", "", false, false},
    {5, "4", "TOFLPY4", "", "105", false, false},
    {6, "1", "DB_COMBO", "INPUT", "", false, false},
    {6, "2", "DB_COMBO", "CHECK", "", false, false},
    {6, "3", "PGPY_COMBO", "INPUT", "", false, false},
    {6, "4", "PGPY_COMBO", "CHECK", "", false, false},
    {6, "5", "PS_COMBO", "INPUT", "", false, false},
    {6, "6", "PS_COMBO", "CHECK", "", false, false},
    {7, "1", "ZHB_COMBO", "ZC_PRINT", "601", false, false},
    {7, "2", "DB_COMBO", "DEGREE", "", false, false},
    {7, "3", "INT_FILE", "", "604", false, false},
    {7, "4", "SETFILE", "", "605", true, false},
    {7, "5", "FWSELECT", "", "", true, false},
    {7, "6", "B3ENO", "", "602", false, false},
    {7, "7", "DEL_FILE", "", "603", false, false},
    {8, "1.1", "F_COMBO", "PRINT1", "701", false, false},
    {8, "1.2", "F_COMBO", "PRINT2", "701", false, false},
    {8, "2", "DB_COMBO", "PRINT", "701", false, false},
    {8, "3", "PGPY_COMBO", "PRINTT", "701", false, false},
    {8, "4", "PS_COMBO", "PRINT", "", false, false},
    {8, "5", "ZHB_COMBO", "PGPY", "701", false, false},
    {8, "6", "ZHB_COMBO", "PSB", "701", false, false},
    {8, "7", "ZHB_COMBO", "PS", "701", false, false},
    {8, "8", "YLB_COMBO", "", "701", false, false},
    {8, "9.1", "STPRINT", "", "", false, false},
    {8, "9.2", "", "", "", false, false},
    {8, "10", "ZSNO", "", "", false, false},
    {9, "1.1", "SUBCOMP", "ADD", "901", false, false},
    {9, "1.2", "SUBCOMPC", "MODIFY", "901", true, false},
    {9, "1.3", "SUBCOMPC", "DELETE", "901", true, false},
    {9, "1.4", "COMPDIST", "", "901", false, false},
    {9, "2", "COMPRECV", "", "901", false, false},
    {9, "3", "CMODIFY", "", "901", false, false},
    {9, "4.1", "FIRSTADD", "", "", true, false},
    {9, "4.2", "FIRSTCHOI", "MODIFY", "", false, false},
    {9, "4.3", "FIRSTCHOI", "DELETE", "", false, false},
    {9, "4.4", "FIRSTCHOI", "SHOW", "", false, false},
    {9, "5.1", "ADDUSER", "", "", false, false},
    {9, "5.2", "USERCHOI", "DELETE", "", false, false},
    {9, "5.3", "USERCHOI", "MODIFY", "", false, false},
    {9, "5.4", "USERCHOI", "SHOW", "", false, false},
    {9, "6", "PASSMODI", "", "", true, false},
    {9, "7", "", "", "", false, false},
    {9, "9", "", "", "", false, false},
    {9, "11", "", "", "", false, false},
    {10, "1", "", "", "001", true, false},
    {10, "2", "", "", "", false, false},
};

// Looks each row up by pad and position, so the order of kDispatch does not matter here. Bars
// missing from the list go unnoticed in this test; the count in EveryActionIdNamesOneBar catches
// them.
TEST(MenuTable, EachBarOpensItsFormWithItsModeWordAndTopic) {
  for (const Dispatch& d : kDispatch) {
    SCOPED_TRACE(std::to_string(d.pad) + " " + d.position);
    const MenuEntry* e = findEntry(d.pad, d.position);
    // Must stop the test, as the checks below read through the pointer.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->kind, EntryKind::Bar);
    EXPECT_EQ(e->form, d.form);
    EXPECT_EQ(e->mode, d.mode);
    EXPECT_EQ(e->helpTopic, d.helpTopic);
    EXPECT_EQ(e->modeless, d.modeless);
    EXPECT_EQ(e->barOffMeanwhile, d.barOff);
    // Holds for rows without a form as well: an inline procedure still needs an id to be started
    // by.
    EXPECT_FALSE(e->action.empty());
    // With a form, the id is derived from form and mode word, so changing either in the table
    // changes the id that a handler has to be registered under. Without a form the id is chosen
    // freely and only has to be present.
    if (!d.form.empty()) {
      EXPECT_EQ(e->action, actionId(d.form, d.mode));
    }
  }
}

TEST(MenuTable, OnlyTheThreeProvincialBarsHaveNoAction) {
  std::set<std::pair<int, std::string>> idle;
  // The kind is asked too, because pads, popups and separators have no action either and would
  // otherwise fill the set.
  for (const MenuEntry& e : mainMenuTable())
    if (e.kind == EntryKind::Bar && e.action.empty()) idle.insert({e.pad, e.position});
  // Compared as a whole set, so giving one of these bars an action fails the test just as taking
  // the action from another bar does.
  const std::set<std::pair<int, std::string>> expected = {{1, "2"}, {3, "2"}, {4, "2"}};
  EXPECT_EQ(idle, expected);
}

// Since ids come from form and mode, two bars may not share both. The five DRIVER bars of pad 3
// stay apart only by their mode words "1" to "5".
TEST(MenuTable, EveryActionIdNamesOneBar) {
  std::set<std::string> seen;
  int bars = 0;
  for (const MenuEntry& e : mainMenuTable()) {
    if (e.action.empty()) continue;
    ++bars;
    // insert reports false in second when the id was there already, and the message then names the
    // repeated id.
    EXPECT_TRUE(seen.insert(e.action).second) << e.action;
  }
  // Every row of kDispatch is known to have an action, so equal counts mean that no bar with an
  // action is missing from that list.
  EXPECT_EQ(bars, static_cast<int>(kDispatch.size()));
}

// These bars have no form, so their ids cannot be derived from one. The constants are the link
// between the menu row and the code that acts on it, and a bar moved to another place has to be
// followed here.
TEST(MenuTable, ShellBarsCarryTheShellsActionIds) {
  EXPECT_EQ(findEntry(9, "7")->action, kActionReceivingLock);
  EXPECT_EQ(findEntry(9, "9")->action, kActionRelogin);
  EXPECT_EQ(findEntry(9, "11")->action, kActionQuit);
  EXPECT_EQ(findEntry(10, "1")->action, kActionHelp);
  EXPECT_EQ(findEntry(10, "2")->action, kActionAbout);
}

// Bar 9 1.2 lies two levels below its pad, so its chain has three members: the pad, the popup at 1
// and the bar itself.
TEST(MenuTable, ChainOfABarRunsFromThePadDown) {
  const MenuEntry* bar = findEntry(9, "1.2");
  const auto chain = chainOf(*bar);
  // Guards the three index accesses that follow.
  ASSERT_EQ(chain.size(), 3u);
  // Pointers are compared, not contents: the chain has to refer to the same rows that findEntry
  // returns, not to copies of them.
  EXPECT_EQ(chain[0], findEntry(9, ""));
  EXPECT_EQ(chain[1], findEntry(9, "1"));
  EXPECT_EQ(chain[2], bar);
}

// A caption in the notation of the menu table and the same caption as Qt expects it.
struct CaptionCase {
  std::string system;
  std::string qt;
};

class QtCaption : public ::testing::TestWithParam<CaptionCase> {};

// The backslash is doubled only for the C++ literal; the caption itself holds one before the angle
// bracket.
TEST_P(QtCaption, AccessKeyMarkBecomesAmpersand) {
  EXPECT_EQ(qtCaption(GetParam().system), GetParam().qt);
}

// The mark goes in front of the key and the brackets stay, so "[\\<P]" becomes "[&P]". Qt takes a
// single ampersand as its own mark for an access key, so one that belongs to the text must be
// doubled, as in "A&&B". A caption without a mark and the empty caption of a separator come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(Captions, QtCaption,
                         ::testing::Values(CaptionCase{"[\\<P]数据录入", "[&P]数据录入"},
                                           CaptionCase{"[\\<R] 打印", "[&R] 打印"},
                                           CaptionCase{"数据录入", "数据录入"},
                                           CaptionCase{"A&B", "A&&B"},
                                           CaptionCase{"", ""}));

}  // namespace
