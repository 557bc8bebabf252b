// Every bar that checks or asks before it works, chosen on an installation
// whose tables are all empty: the first check of each fails, or its first
// question is answered Cancel, and the bar says so in its own words, opens
// nothing and changes no table. The bars run through the program's own
// registrations, as the menu runs them.
#include <gtest/gtest.h>

#include <QDate>
#include <QDialog>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/menu_table.h"
#include "app/program.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "ui/scripted_interaction.h"

using namespace lanshan;
using namespace lanshan::app;

namespace {

// A notice leaves buttons out and so expects a plain Ok; a question has to state OkCancel.
struct Box {
  std::string text;
  std::string title;
  ui::Icon icon;
  ui::Buttons buttons = ui::Buttons::Ok;
};

struct PrecheckCase {
  int pad;
  std::string position;
  std::string usercode;  // who chooses it ("000" the administrator)
  std::set<int> rights;
  // Boxes in order; every question among them is answered OK, unless
  // `cancel`: then the first is answered Cancel.
  std::vector<Box> boxes;
  // Last and defaulted, so only rows that end at their question need to write true.
  bool cancel = false;
};

// The two window titles in use; each row names the one its bar must show, and the comparison is
// exact.
const std::string kInfo = "系统信息";
const std::string kHint = "系统提示";

// Each row stops at the bar's first refusal or cancelled question. Bars 4.2 and 4.3 of pad 9 list
// two boxes: the question is answered OK, then the check behind it refuses. Bar 6 of pad 9 stands
// twice, because the administrator and an ordinary user get different refusals.
std::vector<PrecheckCase> cases() {
  // The question of pad 6, bar 1 names the current year, so its expected text is built from the
  // clock; in 2030 it reads 2030年度.
  const std::string year = std::to_string(QDate::currentDate().year());
  return {
      {1, "1.2", "001", {1}, {{"系统中没有未编码的市内评审人员数据可以修改！", kInfo, ui::Icon::Stop}}},
      {1, "3.2", "001", {1}, {{"认定人员数据库中没有记录，不能进行修改！", kInfo, ui::Icon::Stop}}},
      {1, "4.3", "000", {},
       {{"在删除所有申报评审人员数据时，请确保没有其他用户正在使用本系统！\n\n真的删除吗？", kInfo,
         ui::Icon::Question, ui::Buttons::OkCancel}},
       true},
      {1, "4.4", "000", {},
       {{"在删除所有申报认定人员数据时，请确保没有其他用户正在使用本系统！\n\n真的删除吗？", kInfo,
         ui::Icon::Question, ui::Buttons::OkCancel}},
       true},
      {1, "4.1", "000", {}, {{"系统中没有未编码的申报人员数据可以删除！", kInfo, ui::Icon::Stop}}},
      {1, "4.2", "000", {}, {{"系统中没有已编码的个人，不能进行数据删除！", kInfo, ui::Icon::Stop}}},
      {2, "1.1", "000", {}, {{"主管部门数据还没有输入，不能进行上报！", kInfo, ui::Icon::Stop}}},
      {2, "1.2", "000", {}, {{"个人数据还没有输入，不能进行上报！", kInfo, ui::Icon::Stop}}},
      {2, "2", "000", {}, {{"认定人员数据库中没有记录，不能进行上报！", kInfo, ui::Icon::Stop}}},
      {2, "3", "000", {}, {{"本主管部门数据还没有输入，不能继续！", kInfo, ui::Icon::Stop}}},
      {2, "4", "000", {}, {{"主管部门数据还没有输入，不能继续！", kInfo, ui::Icon::Stop}}},
      {4, "4", "001", {2},
       {{"系统中不存在该用户的临时打印表，\n不能进行紧急恢复打印！", kInfo, ui::Icon::Stop}}},
      {5, "4", "001", {}, {{"主管部门数据还没有输入，不能进行上报！", kInfo, ui::Icon::Stop}}},
      {6, "1", "001", {3},
       {{"你要输入（维护）的是" + year + "年度的测试成绩？\n\n"
         "如果不是，请将计算机系统时间设置为要输入的测试成绩年份，再行维护操作。",
         kHint, ui::Icon::None, ui::Buttons::OkCancel}},
       true},
      {7, "6", "001", {6}, {{"下文的文件参数还未设定，不能打印文件！", kInfo, ui::Icon::Stop}}},
      {8, "1.1", "001", {}, {{"个人数据还没有输入，不能进行打印！", kInfo, ui::Icon::Stop}}},
      {8, "1.2", "001", {}, {{"个人数据还没有输入，不能进行打印！", kInfo, ui::Icon::Stop}}},
      {8, "10", "001", {}, {{"系统内暂无初级下文人员证书可打印！", kHint, ui::Icon::None}}},
      {9, "1.2", "000", {}, {{"无下一级主管部门数据，不能进行修改！", kHint, ui::Icon::Stop}}},
      {9, "1.3", "000", {}, {{"无下一级主管部门数据，不能进行删除！", kHint, ui::Icon::Stop}}},
      {9, "1.4", "000", {}, {{"无下属部门(单位)数据，不能进行数据分发！", kHint, ui::Icon::Stop}}},
      {9, "2", "000", {},
       {{"执行本操作后，系统将设置“使用单位”为下级单位。\n\n" + std::string(17, ' ') + "是否继续？",
         kHint, ui::Icon::None, ui::Buttons::OkCancel}},
       true},
      {9, "4.2", "000", {},
       {{"系统在进行初评会修改时，请确认没有其他用户正在使用本系统！\n是否继续？", kHint,
         ui::Icon::Question, ui::Buttons::OkCancel},
        {"系统还没有设置初评会，无法进行修改！", kHint, ui::Icon::Stop}}},
      {9, "4.3", "000", {},
       {{"系统在进行初评会删除时，请确认没有其他用户正在使用本系统！\n是否继续？", kHint,
         ui::Icon::Question, ui::Buttons::OkCancel},
        {"系统还没有设置初评会，无法进行删除！", kHint, ui::Icon::Stop}}},
      {9, "4.4", "000", {}, {{"系统还没有设置初评会，无法进行浏览！", kHint, ui::Icon::Stop}}},
      {9, "5.2", "000", {}, {{"系统中不存在任何用户，不能删除用户！", kHint, ui::Icon::Stop}}},
      {9, "5.3", "000", {},
       {{"系统中不存在任何用户，不能修改用户的口令和权限！", kHint, ui::Icon::Stop}}},
      {9, "5.4", "000", {}, {{"系统中不存在任何用户，不能浏览用户！", kHint, ui::Icon::Stop}}},
      {9, "6", "000", {}, {{"系统管理员口令被非法删除，不能修改本人口令！", kHint, ui::Icon::Stop}}},
      {9, "6", "001", {}, {{"系统中不存在任何用户，不能修改本人口令！", kHint, ui::Icon::Stop}}},
  };
}

// Every table file of the installation with its bytes.
std::map<std::string, std::string> tableFiles(const std::filesystem::path& root) {
  // Keyed by relative path, so the order in which the directory is walked does not matter, and an
  // added, removed or altered file each makes two snapshots differ.
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    // The comparison is case-sensitive: only upper-case .DBF and .FPT files are taken, and a
    // change to any other file goes unnoticed.
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".DBF" && ext != ".FPT")) continue;
    std::ifstream in(e.path(), std::ios::binary);
    // Stream buffer iterators copy each byte, where formatted reading would skip white space;
    // binary mode keeps line ends untranslated.
    out[e.path().lexically_relative(root).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

data::LoginState loginOf(const PrecheckCase& c) {
  data::LoginState s;
  s.usercode = c.usercode;
  s.mycompcode = "110";
  std::array<int, 8> flags{};
  // Rights count from 1 and the array from 0, so right 3 sets flags[2]. A right must lie between 1
  // and 8, as the index is not checked.
  for (int r : c.rights) flags[r - 1] = 1;
  s.right_str = flags;
  s.rcvlock_token = data::kReceivingOpen;
  return s;
}

class MenuBarPrechecks : public ::testing::TestWithParam<PrecheckCase> {};

// Sets the operator directly in the program's context instead of logging in, runs the bar's
// registered action once, and compares the boxes shown, the forms opened and the table bytes with
// what the case expects.
TEST_P(MenuBarPrechecks, ChecksOrAsksInItsOwnWordsOnAnEmptyInstallation) {
  lanshan::testing::qtApp();
  const PrecheckCase& c = GetParam();
  const MenuEntry* e = findEntry(c.pad, c.position);
  ASSERT_NE(e, nullptr) << c.pad << " " << c.position;
  SCOPED_TRACE(e->caption);
  lanshan::testing::Installation inst;
  ui::ScriptedInteraction interaction;
  // The installation and the interaction are declared first, so they are destroyed after the
  // program that was given them.
  Program program{inst.places(), interaction};
  ui::Context& ctx = program.shell().context();
  ctx.state = loginOf(c);
  // Guards the case data: a row whose rights do not reach the bar would otherwise test something
  // the menu never offers that operator.
  ASSERT_TRUE(entryEnabled(*e, ctx.state)) << "the case's operator cannot choose the bar";
  std::vector<QString> opened;
  ctx.forms().runModal = [&opened](QDialog& form) {
    opened.push_back(form.objectName());
    return int(QDialog::Rejected);
  };
  // Modal forms arrive through runModal and others through this hook; both write to the same list,
  // so one emptiness check at the end covers them.
  ctx.forms().onOpen = [&opened](QWidget* form) { opened.push_back(form->objectName()); };
  // Must be queued before the action runs. Just one answer is queued, so it goes to the first
  // question.
  if (c.cancel) interaction.answerNext(ui::Answer::Cancel);

  // Taken after the program is constructed, so whatever its start writes to the tables is not
  // blamed on the bar.
  const auto before = tableFiles(inst.root());
  ASSERT_TRUE(program.actions().run(e->action)) << e->action;
  // Compared with == inside EXPECT_TRUE, so a failure prints the short message and not the binary
  // contents of both maps.
  EXPECT_TRUE(tableFiles(inst.root()) == before) << "a table changed";

  const auto& shown = interaction.messages();
  // Fatal, since the loop indexes both lists by the same i.
  ASSERT_EQ(shown.size(), c.boxes.size());
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].text.toStdString(), c.boxes[i].text) << "box " << i;
    EXPECT_EQ(shown[i].title.toStdString(), c.boxes[i].title) << "box " << i;
    EXPECT_EQ(shown[i].icon, c.boxes[i].icon) << "box " << i;
    EXPECT_EQ(shown[i].buttons, c.boxes[i].buttons) << "box " << i;
  }
  // GoogleTest evaluates the streamed part only on failure, when opened has at least one entry, so
  // front() is never called on an empty vector.
  EXPECT_TRUE(opened.empty()) << "opened " << opened.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryBarThatChecks, MenuBarPrechecks, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<PrecheckCase>& info) {
                           // The usercode keeps the names unique, as they must be: pad 9, bar 6
                           // gives Pad9Bar6As000 and Pad9Bar6As001.
                           std::string name = "Pad" + std::to_string(info.param.pad) + "Bar" +
                                              info.param.position + "As" + info.param.usercode;
                           // Test names may hold only letters, digits and underscores, so position
                           // 1.2 of pad 1 becomes Pad1Bar1_2As001.
                           for (char& ch : name)
                             if (ch == '.') ch = '_';
                           return name;
                         });

}  // namespace
