/*
 * Checks how an applicant's record is turned into the texts of the results window. Most tests
 * build a record in memory and pass it to ResultTexts::of with the office's own unit code and a
 * lookup backed by fixed maps, so the rules are tried without the name tables. The last test
 * writes real tables and opens Resultshow on a record number, which covers the path from the
 * tables through the texts to the boxes on screen.
 */
#include "applicants/result_texts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "applicants/resultshow.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::applicants {
namespace {

// Names as the tables would give them; a code not listed has no row.
ResultNameLookup lookup() {
  // The maps are static because the returned functions refer to them without copying; as locals
  // they would be gone before the first lookup.
  static const std::map<std::string, std::string> users = {{"12", "王会计"}, {"3", "李审核"}};
  static const std::map<std::string, std::string> units = {{"701", "东城区人事局"},
                                                           {"702", "西城区人事局"}};
  static const std::map<std::string, std::string> depts = {{"701123", "东城区卫生局"}};
  auto from = [](const std::map<std::string, std::string>& m) {
    return [&m](std::string_view key) {
      const auto it = m.find(std::string(key));
      // A missing code gives an empty string, not an error. The tests rely on it for deleted users
      // and unknown departments.
      return it == m.end() ? std::string() : it->second;
    };
  };
  return {from(users), from(units), from(depts)};
}

class ResultShowTest : public ::testing::Test {
 protected:
  // The starting record: received by user 12, level 03, without results. Tests change single
  // fields of it. The table is there just to supply a blank record of the PERBASE structure;
  // nothing is appended to it.
  table::Record record() {
    auto r = table_.blank();
    r.setText("CODE", "1233010007");
    r.setText("NAME", "张三");
    r.setText("LEVEL", "03");
    r.setText("USERID", "12");
    r.setDate("RCVDATE", text::Date{2026, 3, 9});
    r.setText("RCVTIME", "10:15:00");
    return r;
  }
  // Must be declared before table_, whose initialiser uses it. Members are destroyed in reverse
  // order, so the table goes before its directory.
  lanshan::testing::TempDir dir_;
  table::Table table_ = table::Table::create(dir_ / "PERBASE.DBF", data::Perbase::structure());
};

TEST_F(ResultShowTest, NumberedOnReceiptWithoutResults) {
  const ResultShown s = ResultTexts::of(record(), "701", lookup());
  EXPECT_EQ(s.receiver, "王会计");
  // The date is shown month first with a two-digit year: 9 March 2026 becomes 03/09/26.
  EXPECT_EQ(s.receiptDate, "03/09/26");
  EXPECT_EQ(s.receiptTime, "10:15:00");
  EXPECT_EQ(s.department, "东城区卫生局") << "own 701 and the number's first three digits";
  // Absent conclusions and counts are a single space, while absent user names are empty strings.
  // The two are not interchangeable in these comparisons.
  for (const std::string* conclusion : {&s.exceptional, &s.test, &s.vote}) EXPECT_EQ(*conclusion, " ");
  for (const std::string* n : {&s.votes, &s.votesFor, &s.votesAgainst, &s.abstentions})
    EXPECT_EQ(*n, " ");
  for (const std::string* u : {&s.exceptionalBy, &s.exceptionalAuditedBy, &s.testBy,
                               &s.testAuditedBy, &s.voteBy, &s.voteAuditedBy})
    EXPECT_EQ(*u, "");
}

TEST_F(ResultShowTest, ResultsAndTheirUsers) {
  auto r = record();
  r.setText("PGRESULT", "");
  r.setText("DBRESULT", "2021");
  r.setText("DBINPUT", "12");
  r.setText("DBCHECK", "99");  // a user deleted since
  r.setText("TPRESULT", "2");
  r.setNumber("PWNO", 15);
  r.setNumber("PASSNO", 10);
  r.setNumber("FAILNO", 3);
  r.setNumber("NONENO", 2);
  r.setText("TPINPUT", "3");
  const ResultShown s = ResultTexts::of(r, "701", lookup());
  EXPECT_EQ(s.exceptional, " ");
  EXPECT_EQ(s.test, "2021年合格");
  EXPECT_EQ(s.testBy, "王会计");
  EXPECT_EQ(s.testAuditedBy, "");
  EXPECT_EQ(s.vote, "未通过");
  EXPECT_EQ(s.votes + "|" + s.votesFor + "|" + s.votesAgainst + "|" + s.abstentions, "15|10|3|2");
  EXPECT_EQ(s.voteBy, "李审核");
}

TEST(ResultShowTexts, ConclusionsTestsAndCounts) {
  EXPECT_EQ(ResultTexts::conclusion("1"), "通过");
  EXPECT_EQ(ResultTexts::conclusion("2"), "未通过");
  EXPECT_EQ(ResultTexts::conclusion("3"), " ");
  EXPECT_EQ(ResultTexts::testResult("F"), "不合格");
  // A value padded to its field width must read the same as the bare letter.
  EXPECT_EQ(ResultTexts::testResult("F   "), "不合格");
  EXPECT_EQ(ResultTexts::testResult("1998"), " ") << "a year of the last century shows nothing";
  EXPECT_EQ(ResultTexts::testResult("2019"), "2019年合格");
  EXPECT_EQ(ResultTexts::testResult(""), " ");
  // Zero votes and no entry look alike: both show a single space.
  EXPECT_EQ(ResultTexts::count(0), " ");
  EXPECT_EQ(ResultTexts::count(7), "7");
}

TEST_F(ResultShowTest, DepartmentInCharge) {
  struct Case {
    const char* level;
    const char* code;
    const char* department;
  };
  // For level 03 the key is the own unit plus the first three digits of the number: 701 and 123
  // give 701123. For levels 01 and 02 those digits are themselves the unit, so 7021170001 gives
  // 702 whatever the own unit is. The key 701456 has no row, and an empty number also leaves the
  // department empty.
  for (const Case& c : {Case{"03", "1233010007", "东城区卫生局"}, Case{"01", "7021170001", "西城区人事局"},
                        Case{"02", "7012010003", "东城区人事局"}, Case{"03", "4563010001", ""},
                        Case{"03", "", ""}}) {
    auto r = record();
    r.setText("LEVEL", c.level);
    r.setText("CODE", c.code);
    EXPECT_EQ(ResultTexts::of(r, "701", lookup()).department, c.department) << c.level << c.code;
  }
}

TEST_F(ResultShowTest, NeverReceivedShowsNoReceiver) {
  auto r = record();
  r.setText("USERID", "");
  // An empty date still shows its two slashes, with blanks in place of the digits, whereas the
  // empty time shows nothing.
  r.setDate("RCVDATE", text::Date{});
  r.setText("RCVTIME", "");
  const ResultShown s = ResultTexts::of(r, "701", lookup());
  EXPECT_EQ(s.receiver, "");
  EXPECT_EQ(s.receiptDate, "  /  /  ") << "no date digits";
  EXPECT_EQ(s.receiptTime, "");
}

class ResultshowForm : public ::testing::Test, protected lanshan::testing::OfficeSession {};

TEST_F(ResultshowForm, ShowsTheResultsOfTheRecordThroughTheTables) {
  // Differs from the unit in the applicant's number, 702, so the department expected below shows
  // that level 01 goes by the number.
  state.mycompcode = "701";
  {
    auto pass2 = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kPass2));
    auto u = pass2.blank();
    u.setText("CODE", "12");
    u.setText("NAME", "王会计");
    pass2.append(u);
    // User 1 is added after user 12 on purpose: a search that compared only leading characters
    // would stop at 12 and show 王会计 as the checker.
    auto u2 = pass2.blank();
    u2.setText("CODE", "1");
    u2.setText("NAME", "赵一");
    pass2.append(u2);
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("CODE", "7021170001");
    r.setText("NAME", "张三");
    r.setText("LEVEL", "01");
    r.setText("USERID", "12");
    r.setText("TPRESULT", "1");
    r.setText("TPCHECK", "1");
    t.append(r);
  }
  // The form is given the record number in the applicant table, here the one record appended
  // above. The tables were closed at the end of the block before it opens.
  Resultshow form(ctx, 1);
  ASSERT_TRUE(form.loaded());
  form.show();
  EXPECT_EQ(form.objectName(), "RESULTSHOW");
  EXPECT_EQ(form.windowTitle(), QStringLiteral("申报人员评审结果显示"));
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.findChild<QLineEdit*>("RECEIVER")->text(), QStringLiteral("王会计"));
  EXPECT_EQ(form.findChild<QLineEdit*>("TPCHECK")->text(), QStringLiteral("赵一"))
      << "user 1 is not user 12";
  EXPECT_EQ(form.findChild<QLineEdit*>("DEPARTMENT")->text(), QStringLiteral("西城区人事局"));
  EXPECT_EQ(form.findChild<QLineEdit*>("TPRESULT")->text(), QStringLiteral("通过"));
  // The window only displays, so no box may accept input.
  for (QLineEdit* box : form.findChildren<QLineEdit*>()) EXPECT_FALSE(box->isEnabled());
  QTest::mouseClick(form.findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  // The menu was switched off once and then on again, in that order, by the time the window is
  // closed. A way of leaving that skipped the second step would lack the final true.
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace lanshan::applicants
