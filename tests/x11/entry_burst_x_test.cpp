// A clerk's walk through the applicant entry PINPUT on a real X server,
// typed in bursts by real key events (xdotool) at a fast and at an ordinary
// typist's pace, through every failing check of the form: the ID (length,
// birth date, duplicate), the unit nature without a company, the committee
// without a level, the year, the month, the basic competence, the lists of
// specialties and titles without their prerequisites. After every burst each
// field holds either what was typed for it whole or what it held before; the
// applicant saved is read back from PERBASE.DBF with dbfread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "applicants/applicant_form_fixture.h"
#include "applicants/applicant_form_wording.h"
#include "applicants/dspec2.h"
#include "applicants/entry_checks.h"
#include "applicants/pinput.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/command.h"
#include "support/installation.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/field_editor.h"
#include "ui/qt_interaction.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// The real pause and bell; the boxes are answered at once and recorded (the
// photo notices), as a clerk who reads and closes them.
class WalkInteraction : public ui::QtInteraction {
 public:
  ui::Answer message(QWidget*, const QString& text, const QString&, ui::Icon,
                     ui::Buttons) override {
    boxes << text;
    return ui::Answer::Ok;
  }
  void messshow(QWidget*, const QString& text, const QString&) override { lists << text; }
  QStringList boxes, lists;
};

constexpr const char* kDuplicateId = "110101198001010011";

class EntryBurstX : public ::testing::TestWithParam<int> {
 protected:
  EntryBurstX() {
    state.mycompcode = "701";
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("ID", kDuplicateId);
    r.setText("COMPANY", "西城区医院");
    r.setText("OWNER", "02");
    t.append(r);
  }
  ~EntryBurstX() override {
    if (form) form->leave();
  }

  void open() {
    form = std::make_unique<Pinput>(ctx, pickers);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    run({"windowfocus", "--sync", QString::number(form->winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  std::filesystem::path perbase() {
    return data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPerbase);
  }

  // xdotool, while the program runs.
  void run(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 60000) QTest::qWait(10);
  }
  QString pace() const { return QString::number(GetParam()); }

  // One burst: texts typed and keys pressed at the pace, without a look up.
  // Tokens in braces are keys ("{Tab}"), others are typed. xdotool's "type"
  // takes the rest of its line, so each token is a call of its own, one
  // after the other without a wait. Chinese characters go at 100 ms at the
  // fastest: xdotool maps each to a spare key of its own before it types it,
  // and faster the X server loses some of them (no program sees them).
  void burstKeys(const QStringList& tokens) {
    QStringList calls;
    for (const QString& t : tokens) {
      const bool key = t.startsWith('{');
      bool ascii = true;
      for (QChar c : t) ascii = ascii && c.unicode() < 128;
      const QString delay = ascii ? pace() : QString::number(std::max(GetParam(), 100));
      calls << QStringLiteral("xdotool %1 --delay %2 '%3'")
                   .arg(key ? "key" : "type", delay, key ? t.mid(1, t.size() - 2) : t);
    }
    QProcess p;
    p.start(QStringLiteral("/bin/sh"), {"-c", calls.join(QStringLiteral("; "))});
    QElapsedTimer t;
    t.start();
    while (p.state() != QProcess::NotRunning && t.elapsed() < 60000) QTest::qWait(10);
  }

  std::map<std::string, std::string> values() const {
    std::map<std::string, std::string> out;
    for (const ui::FieldEditor* e : form->fields().editors()) out[e->fieldName()] = e->value();
    return out;
  }

  // Types a burst and waits for the half second without keys that ends it;
  // every field then holds what was typed for it (`typed`) or what it held
  // before (`cascade` names the fields the form itself may change on the way).
  void burst(const QStringList& tokens, const std::map<std::string, std::string>& typed,
             const std::set<std::string>& cascade = {}) {
    const auto before = values();
    burstKeys(tokens);
    QTest::qWait(ui::QtInteraction::kBurstQuietMs + 700);
    for (const auto& [name, now] : values()) {
      if (cascade.count(name)) continue;
      const auto t = typed.find(name);
      if (t != typed.end()) {
        EXPECT_EQ(now, t->second) << name << " holds what was typed for it, whole";
      } else {
        EXPECT_EQ(now, before.at(name)) << name << " holds what it held before the burst";
      }
    }
  }

  QWidget* focused() const { return QApplication::focusWidget(); }
  std::string focusName() const { return focused() ? focused()->objectName().toStdString() : ""; }
  QString panel() const { return form->findChild<QPlainTextEdit*>("MESSAGE")->toPlainText(); }
  QComboBox* list(const char* name) const { return form->findChild<QComboBox*>(name); }

  // Chooses a row of the list the focus is in by arrow keys, then Tab.
  void choose(const char* name, const char* row) {
    QComboBox* c = list(name);
    ASSERT_EQ(focused(), c) << "the focus is in " << name << ", not " << focusName();
    const int want = c->findText(q(row));
    ASSERT_GE(want, 0) << name << " has no row " << row;
    const int steps = want - c->currentIndex();
    QStringList keys;
    for (int i = 0; i < std::abs(steps); ++i) keys << (steps > 0 ? "{Down}" : "{Up}");
    keys << "{Tab}";
    burstKeys(keys);
    QTest::qWait(200);
    EXPECT_EQ(c->currentText(), q(row));
  }

  // PERBASE.DBF's last record, read by dbfread: field, a tab, value.
  std::map<std::string, std::string> storedLast() {
    const std::string script =
        "import dbfread,sys\n"
        "t=list(dbfread.DBF(sys.argv[1],encoding='gbk',char_decode_errors='strict'))\n"
        "print(len(t))\n"
        "for k,v in t[-1].items(): print(k+'\\t'+str(v).strip())\n";
    const auto path = inst.root() / "walk_read.py";
    std::ofstream(path) << script;
    int status = 0;
    const std::string out = lanshan::testing::runCommand(
        std::string(lanshan::testing::kSystemPython) + " " +
            lanshan::testing::shellQuoted(path.string()) + " " +
            lanshan::testing::shellQuoted(perbase().string()),
        &status);
    EXPECT_EQ(status, 0) << out;
    std::map<std::string, std::string> r;
    std::istringstream lines(out);
    std::string line;
    std::getline(lines, line);
    r["#count"] = line;
    while (std::getline(lines, line)) {
      const auto tab = line.find('\t');
      if (tab != std::string::npos) r[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return r;
  }

  QApplication& app = lanshan::testing::qtApp();
  lanshan::testing::Installation inst;
  data::LoginState state;
  WalkInteraction interaction;
  ui::Context ctx{state, inst.places(), interaction};
  std::shared_ptr<ScriptedPickers> pickers = std::make_shared<ScriptedPickers>();
  std::unique_ptr<Pinput> form;
};

TEST_P(EntryBurstX, AnApplicantTypedInBurstsThroughEveryFailingCheckIsStoredAsTyped) {
  open();
  const bool fast = GetParam() < 50;
  const std::string id = fast ? "390112199105141221" : "390112198802201213";
  const bool male = !fast;
  const std::string birth = fast ? "1991.05.14" : "1988.02.20";
  ASSERT_EQ(focusName(), "NAME");

  // An ID too short: the company the clerk typed on for stays as it was.
  burst({"林雨桐", "{Tab}", "3901121991", "{Tab}", "东岭", "{Tab}"},
        {{"NAME", "林雨桐"}, {"ID", "3901121991"}});
  EXPECT_EQ(focusName(), "ID");
  EXPECT_EQ(panel(), q(entryWording().idLengthComplaint));

  // A birth date that is no date.
  run({"key", "ctrl+a"});
  burst({"390112199113141221", "{Tab}", "东岭", "{Tab}"}, {{"ID", "390112199113141221"}});
  EXPECT_EQ(focusName(), "ID");
  EXPECT_EQ(panel(), q(kIdBirthDateComplaint));

  // An ID another applicant holds.
  run({"key", "ctrl+a"});
  burst({kDuplicateId, "{Tab}", "东岭", "{Tab}"}, {{"ID", kDuplicateId}}, {"ENGLISH", "COMPUTER"});
  EXPECT_EQ(focusName(), "ID");
  EXPECT_EQ(panel(), q(kIdDuplicateComplaint));

  // The company emptied and the unit nature entered: back to the company.
  run({"key", "ctrl+a"});
  burst({QString::fromStdString(id), "{Tab}"}, {{"ID", id}}, {"ENGLISH", "COMPUTER"});
  ASSERT_EQ(focusName(), "COMPANY");
  burst({"{BackSpace}", "{Tab}", "{Down}", "{Down}", "{Tab}", "{Down}"}, {{"COMPANY", ""}});
  EXPECT_EQ(focusName(), "COMPANY");

  // The level passed over: the committee sends the clerk back to it.
  burst({"西郊区人民医院", "{Tab}", "{Tab}", "{Tab}", "{Down}", "{Down}", "{Tab}", "{Down}"},
        {{"COMPANY", "西郊区人民医院"}});
  EXPECT_EQ(focusName(), "LEVEL");
  EXPECT_EQ(panel().section('\n', 0, 0), q("申报人员的申报级别没有选择，请先选择！"));

  choose("LEVEL", "初级");
  choose("SPECGRP", "工程技术初级评委会");
  choose("CLASS", "正常申报");
  ASSERT_EQ(focusName(), "NOEDUC");
  burstKeys({"{Tab}", "{Tab}"});  // past 机关分流 to the year
  QTest::qWait(200);
  ASSERT_EQ(focusName(), "GRADDATE1_YEAR");

  // A year of the wrong century: the focus goes on, the rest of the burst
  // does not.
  burst({"1890", "{Tab}", "12", "{Tab}", "东岭", "{Tab}"}, {{"GRADDATE1_YEAR", "1890"}});
  EXPECT_EQ(focusName(), "GRADDATE1_MONTH");
  EXPECT_EQ(panel(), q(kYearComplaint) + "\n" +
                         q("请用半角方式输入申报类型所要求的学历的毕业月份（2位）！"));

  // A month, back over it to the year, typed over its "19", then a month
  // of 13 (the month left empty would not let the clerk back).
  burst({"07", "{Tab}", "{shift+Tab}", "{shift+Tab}", "2007", "{Tab}", "13", "{Tab}",
         "东岭理工大学", "{Tab}", "土木"},
        {{"GRADDATE1_YEAR", "2007"}, {"GRADDATE1_MONTH", "13"}});
  EXPECT_EQ(focusName(), "GRADDATE1_MONTH");
  EXPECT_EQ(panel(), q(kMonthComplaint));

  run({"key", "ctrl+a"});
  burst({"07", "{Tab}", "东岭理工大学", "{Tab}", "土木工程", "{Tab}"},
        {{"GRADDATE1_MONTH", "07"}, {"COLLEGE1", "东岭理工大学"}, {"SSPEC1", "土木工程"}});
  choose("EDUC1", "大学本科");
  burstKeys({"{Tab}"});  // past the second education
  QTest::qWait(300);
  choose("DSPEC", "建筑工程");
  burst({"8", "{Tab}", "技术员", "{Tab}", "5", "{Tab}", "{Tab}"},
        {{"DAGE", "8"}, {"OPROFF1", "技术员"}, {"TOTAL1", "5"}});
  choose("NPROFF", "助理工程师");
  burstKeys({"{Tab}", "{Tab}"});  // past the second title and the school position
  QTest::qWait(300);
  ASSERT_EQ(focusName(), "EXCELLENT");

  // Two basic competences: the rest of the burst is not the foreign
  // language's.
  burst({"2", "{Tab}", "3", "{Tab}", "2", "{Tab}", "{Down}", "{Down}", "{Tab}"},
        {{"EXCELLENT", "2"}, {"GOOD", "3"}, {"PASS", "2"}});
  EXPECT_EQ(focusName(), "PASS");
  run({"key", "ctrl+a"});
  burst({"0", "{Tab}"}, {{"PASS", "0"}});
  choose("ENGLISH", "A级合格");
  choose("COMPUTER", "考试合格");
  // 继续教育 chosen by the arrow keys (合格 after a look at 不合格), then
  // Enter through to the save button and Enter on it.
  ASSERT_EQ(focusName(), "REEDUC_YES");
  burstKeys({"{Right}", "{Left}", "{Return}"});
  QTest::qWait(200);
  EXPECT_EQ(values()["REEDUC"], "T");
  ASSERT_EQ(focusName(), "cmdSave");
  burstKeys({"{Return}"});
  QTest::qWait(500);
  EXPECT_TRUE(interaction.lists.isEmpty()) << interaction.lists.join("|").toStdString();

  const auto r = storedLast();
  EXPECT_EQ(r.at("#count"), "2") << "the applicant is stored beside the one before";
  const std::map<std::string, std::string> expected{
      {"NAME", "林雨桐"}, {"ID", id}, {"COMPANY", "西郊区人民医院"}, {"OWNER", "02"},
      {"LEVEL", "03"}, {"SPECGRP", "301"}, {"CLASS", "01"}, {"GRADDATE1", "2007.07"},
      {"COLLEGE1", "东岭理工大学"}, {"SSPEC1", "土木工程"}, {"DAGE", "8"}, {"OPROFF1", "技术员"},
      {"TOTAL1", "5"}, {"NPROFF", "301"}, {"EXCELLENT", "2"}, {"GOOD", "3"}, {"PASS", "0"},
      {"REEDUC", "True"}, {"GRADDATE2", "."}, {"COLLEGE2", ""}, {"EDUC1", "06"},
      {"DSPEC", "103"}, {"ENGLISH", "01"}, {"COMPUTER", "01"}, {"NOEDUC", "00"},
      {"SEX", male ? "True" : "False"}, {"BIRTHDATE", birth}};
  for (const auto& [field, want] : expected) {
    ASSERT_TRUE(r.count(field)) << field;
    EXPECT_EQ(r.at(field), want) << field;
  }
}

TEST_P(EntryBurstX, AListWithoutItsPrerequisiteStopsTheBurstThatReachesIt) {
  open();
  // The specialty reached with no level chosen: back to the level, and the
  // arrows typed for the specialty choose nothing there.
  list("EDUC1")->setFocus(Qt::TabFocusReason);
  QTest::qWait(200);
  burst({"{Tab}", "{Tab}", "{Down}", "{Down}", "{Tab}", "{Down}"}, {});
  EXPECT_EQ(focusName(), "LEVEL");
  EXPECT_EQ(panel().section('\n', 0, 0), q("申报人员的申报级别没有选择，请先选择！"));

  choose("LEVEL", "初级");
  // The title reached with no committee, then with no application type.
  form->findChild<QWidget*>("OPROFF2_TICK")->setFocus(Qt::TabFocusReason);
  QTest::qWait(200);
  burst({"{Tab}", "{Down}", "{Tab}", "{Down}"}, {});
  EXPECT_EQ(focusName(), "SPECGRP");
  EXPECT_EQ(panel().section('\n', 0, 0), q("申报人员申报的评委会没有选择，请先选择！"));
  choose("SPECGRP", "工程技术初级评委会");
  form->findChild<QWidget*>("OPROFF2_TICK")->setFocus(Qt::TabFocusReason);
  QTest::qWait(200);
  burst({"{Tab}", "{Down}", "{Tab}", "{Down}"}, {}, {"NOEDUC"});
  EXPECT_EQ(focusName(), "CLASS");
  EXPECT_EQ(panel().section('\n', 0, 0), q("申报人员的申报类型没有选择，请先选择！"));
}

TEST_P(EntryBurstX, TabbingThroughTheTitleAgainKeepsItAndNeverLoopsBackToTheYears) {
  open();
  burst({"李医生", "{Tab}", "110101198507150031", "{Tab}", "东城区医院", "{Tab}"},
        {{"NAME", "李医生"}, {"ID", "110101198507150031"}, {"COMPANY", "东城区医院"}},
        {"ENGLISH", "COMPUTER", "CLASS"});
  choose("OWNER", "事业单位");
  choose("LEVEL", "中级");
  choose("SPECGRP", "卫生技术中级评委会");
  choose("CLASS", "正常申报");
  form->findChild<QWidget*>("OPROFF1")->setFocus(Qt::TabFocusReason);
  QTest::qWait(200);
  burst({"主治医师", "{Tab}", "5", "{Tab}", "{Tab}"}, {{"OPROFF1", "主治医师"}, {"TOTAL1", "5"}});
  // A practising title: the years are captioned anew, emptied and asked.
  choose("NPROFF", "主治医师");
  auto* caption = form->findChild<QLabel*>("DAGE_CAPTION");
  ASSERT_EQ(caption->text(), q("执业年限"));
  ASSERT_EQ(focusName(), "DAGE");
  // On through the posts to the title again, and past it.
  burst({"8", "{Tab}", "{Tab}", "{Tab}", "{Tab}"}, {{"DAGE", "8"}});
  ASSERT_EQ(focusName(), "NPROFF");
  burst({"{Tab}"}, {}, {"NPROFF1"});
  EXPECT_EQ(focusName(), "NPROFF1_TICK") << "not back to the years";
  EXPECT_EQ(caption->text(), q("执业年限"));
  EXPECT_EQ(values()["DAGE"], "8");
  EXPECT_EQ(values()["NPROFF"], "220");
}

TEST_P(EntryBurstX, ThePickerOpensWithTheFocusOnItsFirstOptionAndArrowsChoose) {
  open();
  std::string focusAtOpening;
  QTimer::singleShot(400, [&] {
    focusAtOpening = focusName();
    burstKeys({"{Down}", "{Down}", "{Return}"});
  });
  Dspec2 picker(ctx, form.get());
  picker.run();
  EXPECT_EQ(focusAtOpening, "option1") << "the clerk chooses from the first option";
  EXPECT_EQ(state.dspec_1, "3") << "two arrows down from 高中: 小学";
}

INSTANTIATE_TEST_SUITE_P(Paces, EntryBurstX, ::testing::Values(5, 150),
                         [](const auto& info) { return "Ms" + std::to_string(info.param); });

}  // namespace
}  // namespace lanshan::applicants
