// ZSNO over a demo installation whose persons are replaced by a small
// fixture: the holders of a serial range among applicants and recognised
// persons, the certificate rows and the roster in certificate-number
// order, a serial held twice, and the printed pages read back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <map>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "documents/certificate_print_run.h"
#include "documents/zsno.h"
#include "support/installation.h"
#include "support/pdf_text.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"
#include "ui/text_editor.h"

namespace lanshan::documents {
namespace {

using C = data::TableCatalogue;
using Values = std::map<std::string, std::string>;
// Checks the printing of certificates for a range of serials, first through
// CertificatePrintRun::fill, which writes its rows to kPrzs1 or kPrzs3, and then through the Zsno
// form and the PDF files it produces. SetUp replaces the persons and the counter, so the expected
// rows follow from this fixture. The counter A8102026X00005 stands for office 810, year 2026 and
// last serial 5. A person's number has the level digit in place of the X, so A8102026400003 is
// serial 3.
const std::string F = "\u3000";

using lanshan::testing::pdfText;
using lanshan::testing::solid;

class ZsnoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lanshan::testing::qtApp();
    // The demo persons and the demo counter would otherwise mix with the fixture and change the
    // counts below.
    for (const auto& t : {C::kPerbase, C::kPerb, C::kPrzc1})
      open(t, table::Access::Exclusive).zap();
    add(C::kPrzc1, {{"NAME", "A8102026X00005"}});
    state_.mycompcode = "810";
    state_.mycompname = "西郊区人事局";
    // Record order differs from serial order on purpose.
    applicant("李明", "401", "101", "301", "20260003", "A8102026400003");
    applicant("欧阳小红", "403", "432", "320", "20260012", "A8102026400001");
    // Serial 4 of 2025. No one holds serial 4 of 2026, so a run that ignored the year would print
    // this person there.
    applicant("郑重", "401", "101", "301", "20250003", "A8102025400004");  // another year
    // Serial 6 lies past the counter's 5 and past each range asked for below.
    applicant("王五", "401", "101", "301", "20260003", "A8102026400006");  // beyond the counter
    // Holds the same number as 李明 in the other person table, which makes serial 3 the one held
    // twice. EDATE and OSPECGRP are filled here, and the certificate takes both from this record.
    add(C::kPerb, {{"NAME", "林静"}, {"ID", "390181198501262421"}, {"COMPANY", "西郊区人民医院"},
                   {"CLASS", "3"}, {"NPROFF", "310"}, {"DSPEC", "601"}, {"EDATE", "2018/06/15"},
                   {"OSPECGRP", "东岭市卫生技术初级评委会"}, {"ZC_FILENO", "20260004"},
                   {"ZC_FDATE", "20260915"}, {"ZC_MID", "A8102026400003"}});
    // EDATE and OSPECGRP are left out, so the certificate has to fall back on the document date in
    // ZC_FDATE and on the words for assessment.
    add(C::kPerb, {{"NAME", "周晓岚"}, {"ID", "390102199903111021"}, {"COMPANY", "西郊区第一中学"},
                   {"CLASS", "1"}, {"NPROFF", "320"}, {"DSPEC", "701"}, {"ZC_FILENO", "20260004"},
                   {"ZC_FDATE", "20260915"}, {"ZC_MID", "A8102026400002"}});
  }

  table::Table open(const data::CatalogueTable& t, table::Access a = table::Access::Shared) {
    return C::open(inst_.places(), state_.folders, t, a);
  }
  // Fields that are not listed stay blank. The handle closes on return, so the next call or a run
  // finds the table free.
  void add(const data::CatalogueTable& t, const Values& values) {
    auto table = open(t);
    auto r = table.blank();
    for (const auto& [f, v] : values) r.setText(f, v);
    table.append(r);
  }
  void applicant(const std::string& name, const std::string& specgrp, const std::string& dspec,
                 const std::string& nproff, const std::string& fileno, const std::string& mid) {
    // The counter n_ gives each applicant an ID of its own: 14 fixed digits and then 1000, 1001
    // and so on, 18 in all.
    add(C::kPerbase, {{"NAME", name}, {"ID", "39010219900101" + std::to_string(1000 + n_++)},
                      {"COMPANY", "西郊区建设公司"}, {"LEVEL", "03"}, {"SPECGRP", specgrp},
                      {"DSPEC", dspec}, {"DSPEC1", "1汉语言文学"}, {"NPROFF", nproff},
                      {"ZC_FILENO", fileno}, {"ZC_FDATE", "20260915"}, {"ZC_MID", mid}});
  }
  // Copies the fields into maps, so the result can be used after the table is closed.
  std::vector<Values> rows(const data::CatalogueTable& t) {
    std::vector<Values> out;
    open(t).forEach([&](const table::Record& r) {
      Values v;
      for (const auto& f : r.fields()) v[f.name] = r.text(f.name);
      out.push_back(std::move(v));
    });
    return out;
  }

  int n_ = 0;
  lanshan::testing::Installation inst_{lanshan::testing::Installation::Tables::Demo};
  data::LoginState state_;
  ui::ScriptedInteraction ui_;
};

TEST_F(ZsnoTest, CertificatesOfTheRangeInNumberOrderWithTheirTexts) {
  const CertificatePrintRun run(inst_.places(), state_.folders, "A8102026X00005");
  const auto filled = run.fill(CertificatePrintRun::Table::Certificates, 1, 5, {2026, 12, 7});
  // Five serials give four rows: one each for 1 and 2, two for 3, and none for 4 and 5.
  EXPECT_EQ(filled.rows, 4);
  EXPECT_EQ(filled.sharedWarnings,
            std::vector<std::string>{"证书号A8102026X00003有2人同时持有，均已打印，请核查！"});
  const auto r = rows(C::kPrzs1);
  ASSERT_EQ(r.size(), 4u);
  std::vector<std::string> order;
  for (const auto& row : r) order.push_back(row.at("ADMINNO"));
  EXPECT_EQ(order, (std::vector<std::string>{"A8102026400001", "A8102026400002", "A8102026400003",
                                             "A8102026400003"}));
  // The applicant of committee 403: qualifier text, committee date and body.
  EXPECT_EQ(r[0].at("NAME"), " 欧阳小红");
  // The stored 1汉语言文学 loses its leading mark. 李明 has the same DSPEC1, yet his row below shows 机械工程
  // instead.
  EXPECT_EQ(r[0].at("DSPEC1"), "汉语言文学");
  EXPECT_EQ(r[0].at("EDATE"), "2026年08月26日");
  EXPECT_EQ(r[0].at("EV_ORG"), "西郊区中小学教师初评会初级职务评审委员会");
  // The file number 20260012 is split into the year 2026 and the number 0012, printed without its
  // zeros as 12.
  EXPECT_EQ(r[0].at("ZC_FILENO1"), "西职任[2026]12号");
  EXPECT_EQ(r[0].at("ISSUEDATE"), "2026年12月7日");
  // The level digit is dropped: A8102026400001 without its 4 is A810202600001, 13 characters long.
  EXPECT_EQ(r[0].at("ADMINNO13"), "A810202600001");
  EXPECT_EQ(r[0].at("ZGB"), "西郊区人力资源和社会保障局");
  // A recognised graduate: the document's date, evaluated by assessment.
  EXPECT_EQ(r[1].at("NAME"), F + "周晓岚");
  EXPECT_EQ(r[1].at("EDATE"), "2026年09月15日");
  EXPECT_EQ(r[1].at("EV_ORG"), "考核认定");
  // Serial 3 is held twice: the applicant first, then the recognised person.
  EXPECT_EQ(r[2].at("NAME"), F + "李" + F + "明");
  EXPECT_EQ(r[2].at("DSPEC1"), "机械工程");
  EXPECT_EQ(r[2].at("ZC_FILENO1"), "西职任[2026]3号");
  // A name of two characters gets a full-width blank before each, one of three gets a single one
  // in front, and the name of four gets an ordinary blank.
  EXPECT_EQ(r[3].at("NAME"), F + "林" + F + "静");
  EXPECT_EQ(r[3].at("EDATE"), "2018年06月15日");
  EXPECT_EQ(r[3].at("EV_ORG"), "东岭市卫生技术初级评委会");
  EXPECT_FALSE(r[3].at("NPROFF1").empty());
}

TEST_F(ZsnoTest, TheRosterIsNumberedInCertificateOrder) {
  const CertificatePrintRun run(inst_.places(), state_.folders, "A8102026X00005");
  EXPECT_EQ(run.fill(CertificatePrintRun::Table::Roster, 2, 3, {2026, 12, 7}).rows, 3);
  const auto r = rows(C::kPrzs3);
  ASSERT_EQ(r.size(), 3u);
  const char* names[] = {"周晓岚", "李明", "林静"};
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(i);
    // Numbering starts at 1 within the printed range and counts persons, not serials: serial 2 is
    // row 1, and the two holders of serial 3 are rows 2 and 3.
    EXPECT_EQ(r[i].at("XH"), std::to_string(i + 1));
    EXPECT_EQ(r[i].at("NAME"), names[i]) << "the roster's names are not spread";
    EXPECT_EQ(r[i].at("LEVEL"), "初级");
  }
  EXPECT_EQ(r[1].at("COMPANY"), "西郊区建设公司");
  EXPECT_EQ(r[0].at("ZGB"), "西郊区人力资源和社会保障局");
}

TEST_F(ZsnoTest, TheFormPrintsOnceAndTheRosterAsOftenAsAsked) {
  ui::Context ctx{state_, inst_.places(), ui_};
  Zsno form(ctx);
  ASSERT_TRUE(form.loaded());
  // The form proposes the whole range, from 1 to the counter's serial.
  EXPECT_EQ(form.firstField()->text(), "00001");
  EXPECT_EQ(form.lastField()->text(), "00005");
  const auto labels = form.findChildren<QLabel*>();
  QStringList texts;
  for (auto* l : labels) texts << l->text();
  EXPECT_TRUE(texts.contains("起始证书号：A8102026X")) << texts.join("|").toStdString();
  EXPECT_TRUE(texts.contains("终止证书号：A8102026X"));
  EXPECT_TRUE(texts.contains("（注：X为级别代码，可为4或5）"));
  // Fixes the issue date that is looked for on the first page.
  form.setToday({2026, 12, 7});
  form.setOutput(report::ReportOutput::pdfSeries(inst_.root() / "zs"));
  form.show();

  form.okButton()->click();
  EXPECT_FALSE(form.okButton()->isEnabled());
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "证书号A8102026X00003有2人同时持有，均已打印，请核查！");
  EXPECT_EQ(ui_.messages()[0].title, "系统提示");
  // Pages are split at the form feed, and empty parts are skipped so that one after the last page
  // is not counted.
  const QStringList pages = pdfText(inst_.root() / "zs-1.pdf").split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 4);
  const char* holders[] = {"欧阳小红", "周晓岚", "李明", "林静"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Certificates carry the spread name, so the page text goes through solid() before the plain
    // name is looked for.
    EXPECT_TRUE(solid(pages[i]).contains(holders[i])) << pages[i].toStdString();
  }
  EXPECT_TRUE(solid(pages[0]).contains("西郊区人力资源和社会保障局"));
  EXPECT_TRUE(solid(pages[0]).contains("2026年12月7日"));
  EXPECT_TRUE(solid(pages[2]).contains("西职任[2026]3号"));

  // Ending at 2 leaves 李明 with serial 3 out, which the roster checks below rely on.
  form.lastField()->setText("00002");
  form.rosterButton()->click();
  form.rosterButton()->click();
  // Each run writes its own numbered file. The certificates were zs-1, so zs-3 is the second of
  // the two rosters.
  EXPECT_EQ(form.output().runs(),
            (std::vector<QString>{"ZC_ZS", "ZC_ZSMC2011", "ZC_ZSMC2011"}));
  const QString roster = solid(pdfText(inst_.root() / "zs-3.pdf"));
  EXPECT_LT(roster.indexOf("欧阳小红"), roster.indexOf("周晓岚"));
  EXPECT_FALSE(roster.contains("李明"));
  EXPECT_TRUE(roster.contains("西郊区人事局"));
  EXPECT_TRUE(roster.contains("2026年08月26日")) << roster.toStdString();
  form.leave();
}

TEST_F(ZsnoTest, ARangeWithoutHoldersPrintsNothingSilently) {
  ui::Context ctx{state_, inst_.places(), ui_};
  Zsno form(ctx);
  form.setOutput(report::ReportOutput::pdfSeries(inst_.root() / "zs"));
  // Both serials are within the counter but no one holds them in 2026, so neither button may start
  // a run or show a message.
  form.firstField()->setText("00004");
  form.lastField()->setText("00005");
  form.show();
  form.okButton()->click();
  form.rosterButton()->click();
  EXPECT_TRUE(form.output().runs().empty());
  EXPECT_TRUE(ui_.messages().empty());
  form.leave();
}

}  // namespace
}  // namespace lanshan::documents
