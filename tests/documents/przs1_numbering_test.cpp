// The older unit-by-unit certificate numbering over PRZC1.DBF: the junior
// counter stays record 1, the units' rows follow it, and the numbers reach
// the applicant table and its BACK copy.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "documents/certificate_counter.h"
#include "documents/przs1.h"
#include "documents/przs1_certificates.h"
#include "documents/przs1_numbering.h"
#include "support/command.h"
#include "support/qt_app.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"
#include <QListWidget>
#include <QPushButton>
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::documents {
namespace {

using C = data::TableCatalogue;

// Each test fills the emptied applicant and counter tables, lets numbering_ or the form number the
// applicants, and reads the result back from the tables, with mids() for the applicants and open()
// for the counter rows.
class Przs1NumberingTest : public ::testing::Test {
 protected:
  // The tests address counter rows by record number, so no earlier rows may remain. Exclusive
  // access is asked for the zap alone; the table object ends with the statement, ahead of the
  // shared opens that follow.
  Przs1NumberingTest() {
    for (const auto& t : {C::kPerbase, C::kPrzc1})
      open(t, table::Access::Exclusive).zap();
  }
  table::Table open(const data::CatalogueTable& t, table::Access a = table::Access::Shared) {
    return C::open(inst_.places(), folders_, t, a);
  }
  // An empty mid stands for an applicant without a certificate number. The first three digits of
  // code are matched with the unit; level 01 is numbered as Senior, 02 as Intermediate.
  void applicant(const std::string& code, const std::string& id, const std::string& level,
                 const std::string& fileno, const std::string& mid = "") {
    auto t = open(C::kPerbase);
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("ID", id);
    r.setText("LEVEL", level);
    r.setText("ZC_FILENO", fileno);
    r.setText("ZC_MID", mid);
    t.append(r);
  }
  // Gives the numbers in record order, which is the order of the applicant() calls, so expected
  // lists line up with them.
  std::vector<std::string> mids() {
    std::vector<std::string> out;
    open(C::kPerbase).forEach([&](const table::Record& r) { out.push_back(r.text("ZC_MID")); });
    return out;
  }

  lanshan::testing::Installation inst_{lanshan::testing::Installation::Tables::Demo};
  data::FolderSettings folders_;
  // Has to stand after inst_ and folders_, since members are initialised in the order of
  // declaration and this one uses both.
  Przs1Numbering numbering_{inst_.places(), folders_, "810", "2026"};
};

// In an empty table the unit's row would become record 1, and CertificateCounter would read 西郊区 as
// the last certificate.
TEST_F(Przs1NumberingTest, AnEmptyCounterIsSeededBeforeTheFirstUnitRow) {
  applicant("8101330001", "A1", "01", "20260001");
  const auto n = numbering_.number("810", "西郊区", Przs1Numbering::Level::Senior);
  EXPECT_EQ(n.count, 1);
  const auto counters = open(C::kPrzc1);
  ASSERT_EQ(counters.count(), 2u);
  EXPECT_EQ(counters.read(1).text("NAME"), "A8102026X00000");
  EXPECT_EQ(counters.read(2).text("NAME"), "西郊区");
  // The junior numbering still reads its own counter, never the unit's name.
  EXPECT_EQ(CertificateCounter(inst_.places(), folders_).last(), "A8102026X00000");
  EXPECT_EQ(numbering_.numberedUnits(),
            (std::vector<std::pair<std::string, std::string>>{{"810", "西郊区"}}));
}

// Of the six applicants only A1 and A6 qualify for the senior run. The unit's senior counter
// stands at 7, so they get 8 and 9, and CODE1 moves to 9. CODE2 keeps 3 until the intermediate run
// gives A2 number 4.
TEST_F(Przs1NumberingTest, TheUnitsApplicantsOfTheLevelGetTheNextSerials) {
  {
    auto t = open(C::kPrzc1);
    // The junior counter is appended first so that it is record 1. In the unit's row CODE1 holds
    // the last senior number and CODE2 the last intermediate one.
    for (const auto& [name, code, c1, c2] :
         {std::tuple{"A8102026X00012", "", "", ""}, std::tuple{"西郊区", "810", "7", "3"}}) {
      auto r = t.blank();
      r.setText("NAME", name);
      r.setText("CODE", code);
      r.setText("CODE1", c1);
      r.setText("CODE2", c2);
      t.append(r);
    }
  }
  applicant("8101330001", "A1", "01", "20260001");
  applicant("8102010001", "A2", "02", "20260001");   // intermediate
  applicant("8101330002", "A3", "01", "");           // no document yet
  applicant("8111330001", "A4", "01", "20260001");   // another unit
  applicant("8101330003", "A5", "01", "20260001", "5");  // numbered before
  // A document number other than A1's makes no difference; it only has to be filled in.
  applicant("8101330004", "A6", "01", "20260002");
  const auto n = numbering_.number("810", "西郊区", Przs1Numbering::Level::Senior);
  EXPECT_EQ(n.count, 2);
  EXPECT_EQ(n.first, 8);
  EXPECT_EQ(n.last, 9);
  EXPECT_EQ(mids(), (std::vector<std::string>{"8", "", "", "", "5", "9"}));
  const auto counters = open(C::kPrzc1);
  ASSERT_EQ(counters.count(), 2u) << "the unit's row is kept, not added again";
  EXPECT_EQ(counters.read(1).text("NAME"), "A8102026X00012");
  EXPECT_EQ(counters.read(2).text("CODE1"), "9");
  EXPECT_EQ(counters.read(2).text("CODE2"), "3");

  const auto i = numbering_.number("810", "西郊区", Przs1Numbering::Level::Intermediate);
  EXPECT_EQ(i.first, 4);
  EXPECT_EQ(mids()[1], "4");
  EXPECT_EQ(open(C::kPrzc1).read(2).text("CODE2"), "4");
}

TEST_F(Przs1NumberingTest, TheBackCopyInsideTheInstallationGetsTheSameNumbers) {
  applicant("8101330001", "A1", "01", "20260001");
  applicant("8101330002", "A2", "01", "20260001");
  const auto back = numbering_.backCopy();
  EXPECT_EQ(back.parent_path().parent_path(), inst_.places().installation());
  std::filesystem::create_directories(back.parent_path());
  {
    // The copy holds the applicants in another order.
    const auto perbase = open(C::kPerbase);
    // A1 gets key b and A2 key a, so A2 is record 1 of the copy. Numbers carried over by record
    // position would be swapped.
    perbase.sortTo(back, [](const table::Record& r) {
      return std::string(r.text("ID") == "A1" ? "b" : "a");
    });
  }
  numbering_.number("810", "西郊区", Przs1Numbering::Level::Senior);
  std::map<std::string, std::string> copied;
  C::openFile(back).forEach(
      [&](const table::Record& r) { copied[r.text("ID")] = r.text("ZC_MID"); });
  EXPECT_EQ(copied, (std::map<std::string, std::string>{{"A1", "1"}, {"A2", "2"}}));
}

// The printed number joins the unit, the first four digits of the document number and the serial
// padded to four: 810, 2026, 0007. A longer serial is not cut, so 12345 makes twelve digits. The
// reference keeps the leading zeros of 0012.
TEST(Przs1Certificates, NumbersAndReferencesOfTheOlderCertificates) {
  EXPECT_EQ(Przs1Certificates::printedNumber("810", "20260012", "7"), "81020260007");
  EXPECT_EQ(Przs1Certificates::printedNumber("810", "20260012", "12345"), "810202612345");
  EXPECT_EQ(Przs1Certificates::documentReference("20260012"), "青职任[2026]0012号");
}

TEST_F(Przs1NumberingTest, TheFormNumbersAUnitAndPrintsItsCertificates) {
  lanshan::testing::qtApp();
  // A2 is stored ahead of A1 although its CODE is higher, and it gets number 1 below: numbers
  // follow the records, not the codes.
  applicant("8101330002", "A2", "01", "20260001");
  applicant("8101330001", "A1", "01", "20260001");
  applicant("8102010001", "A3", "02", "20260001");
  data::LoginState state;
  state.mycompcode = "810";
  ui::ScriptedInteraction ui;
  ui::Context ctx{state, inst_.places(), ui};
  Przs1 form(ctx);
  ASSERT_TRUE(form.loaded());
  ASSERT_GT(form.units()->count(), 0);
  EXPECT_TRUE(form.units()->item(0)->text().startsWith("810001")) << "first the subordinate units";
  EXPECT_EQ(form.numbered()->count(), 0);
  // The series adds a running number to the name, so the first report becomes older-1.pdf, which
  // is read at the end.
  form.setOutput(report::ReportOutput::pdfSeries(inst_.root() / "older"));
  form.setToday({2026, 12, 7});
  form.show();
  EXPECT_FALSE(form.chooseButton()->isEnabled());

  // A six-digit unit numbers nobody: the applicant numbers hold three.
  form.seniorButton()->click();
  form.units()->setCurrentRow(0);
  ASSERT_TRUE(form.chooseButton()->isEnabled());
  EXPECT_EQ(form.chooseButton()->text(), "选 定");
  form.chooseButton()->click();
  EXPECT_TRUE(form.output().runs().empty());

  // After a run the three-digit units of the unit list are offered.
  int own = -1;
  // The space after 810 tells the three-digit unit from subordinate ones such as 810001. If own
  // stays -1 the unit was not found, and the test stops before a row is picked.
  for (int i = 0; i < form.units()->count(); ++i)
    if (form.units()->item(i)->text().startsWith("810 ")) own = i;
  ASSERT_GE(own, 0);
  form.units()->setCurrentRow(own);
  form.chooseButton()->click();
  EXPECT_EQ(form.output().runs(), std::vector<QString>{"ZC_ZS"});
  EXPECT_EQ(mids(), (std::vector<std::string>{"1", "2", ""}));
  ASSERT_EQ(form.numbered()->count(), 2);  // the six-digit unit's row, and 810
  EXPECT_EQ(form.chooseButton()->text(), "选 定");

  std::vector<std::string> printed;
  open(C::kPrzs).forEach([&](const table::Record& r) { printed.push_back(r.text("ADMINNO")); });
  EXPECT_EQ(printed, (std::vector<std::string>{"81020260001", "81020260002"}));
  int status = 0;
  // The final dash sends the text to standard output. The status is checked as well, so a failing
  // tool is not mistaken for missing text.
  const std::string text = lanshan::testing::runCommand(
      "pdftotext -enc UTF-8 " + lanshan::testing::shellQuoted((inst_.root() / "older-1.pdf").string()) +
          " -",
      &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(text.find("青禾市人事局"), std::string::npos);
  EXPECT_NE(text.find("青职任[2026]0001号"), std::string::npos);
  form.leave();
}

}  // namespace
}  // namespace lanshan::documents
