// The printed notice: the template ZC_FILE1 over RZFILE.DBF, one page per
// page record, read back from the PDF it writes.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <set>

#include "data/document_tables.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "data/notice_tables.h"
#include "documents/print3.h"
#include "report/report_runner.h"
#include "support/command.h"
#include "support/installation.h"
#include "support/pdf_text.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::documents {
namespace {

using lanshan::testing::pdfText;
using lanshan::testing::solid;

class NoticePrint : public ::testing::Test {
 protected:
  // Qt needs its application object before text can be laid out for the PDF, so that comes first.
  // Emptying the two tables leaves only the rows a test adds to supply title, signature and dates.
  void SetUp() override {
    lanshan::testing::qtApp();
    for (const auto& code : {data::TableCatalogue::kSetfile, data::TableCatalogue::kEnddate})
      store_.open(code, table::Access::Exclusive).zap();
  }

  // Fields not named in values stay as blank() gives them. A date field is given as text in the
  // form YYYYMMDD.
  void add(const std::filesystem::path& file,
           const std::vector<std::pair<std::string, std::string>>& values) {
    auto t = table::Table::open(file);
    auto r = t.blank();
    for (const auto& [f, v] : values) r.setText(f, v);
    t.append(r);
  }

  // Keep this order: members are built as declared, and store_ is constructed from inst_ and
  // folders_.
  lanshan::testing::Installation inst_{lanshan::testing::Installation::Tables::Demo};
  data::FolderSettings folders_;
  data::NoticeStore store_{inst_.places(), folders_};
  ui::ScriptedInteraction ui_;
};

TEST_F(NoticePrint, EvaluationNoticesPrintOnePagePerRecordInOrder) {
  add(store_.path(data::TableCatalogue::kSetfile),
      {{"TITLE", "西职任"}, {"FOOT", "西郊区职称改革工作领导小组办公室"}});
  // The date is tied to the persons by SPECGRP: 401 here and in their rows. It comes out in the
  // sentence on the time of qualification, while FDATE gives the signature date.
  add(store_.path(data::TableCatalogue::kEnddate), {{"SPECGRP", "401"}, {"ENDDATE", "20260620"}});
  for (const auto& [code, name, fileno] :
       {std::tuple{"8104010001", "李明", "20260011"}, std::tuple{"8104010002", "王小红", "20260012"}}) {
    // The two persons bear different FILENO values, so each gets a notice of its own. 20260011
    // prints as year 2026 and number 11, without the leading zeros.
    add(store_.path(data::TableCatalogue::kFileChk),
        {{"CODE", code}, {"NAME", name}, {"COMPANY", "西郊区建设公司"}, {"SPECGRP", "401"},
         {"PROFF", "301"}, {"FILENO", fileno}, {"FDATE", "20260701"}, {"SUB_COMP", "001"}});
  }
  ASSERT_TRUE(Print3(NoticeContext{inst_.places(), folders_, "810", ui_, nullptr}).run().ok);
  const auto rzfile = store_.path(data::TableCatalogue::kRzfile);
  // The template prints from RZFILE.DBF, so the one-page records must be copied there first; two
  // notices of one page give two records.
  ASSERT_EQ(store_.open(data::TableCatalogue::kRzfile1).copyTo(rzfile), 2u);

  const auto pdf = inst_.root() / "notice.pdf";
  report::ReportRunner runner(ui_);
  ASSERT_TRUE(runner.toPdf("ZC_FILE1", inst_.root(), table::Table::open(rzfile),
                           report::ReportVariables{}, pdf, nullptr))
      << ui_.texts().join("\n").toStdString();
  // When REPORT_PDF_OUT names a folder, the PDF is also left there for viewing, replacing one from
  // an earlier run.
  if (const QString out = qEnvironmentVariable("REPORT_PDF_OUT"); !out.isEmpty())
    std::filesystem::copy_file(pdf, std::filesystem::path(out.toStdString()) / "ZC_FILE1.pdf",
                               std::filesystem::copy_options::overwrite_existing);

  // Form feeds part the pages, and the empty piece after the last one is skipped. The count must
  // be asserted before pages[0] and pages[1] are used.
  const QStringList pages = pdfText(pdf).split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 2);
  const struct {
    const char* number;
    const char* subject;
    const char* person;
  } expected[] = {{"西职任〔2026〕11号", "关于李明初级职务任职资格的通知", "西郊区建设公司李明具备助理工程师任职资格。"},
                  {"西职任〔2026〕12号", "关于王小红初级职务任职资格的通知",
                   "西郊区建设公司王小红具备助理工程师任职资格。"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const QString page = solid(pages[i]);
    // Top to bottom: number line, title, addressee, body, signature, footer.
    const QStringList order = {
        expected[i].number, expected[i].subject, "西郊区教育局：",
        "经西郊区工程技术初评会初级职务评审委员会评审通过：", expected[i].person,
        "取得任职资格的时间为二０二六年六月二十日。", "西郊区职称改革工作领导小组办公室",
        "二０二六年七月一日", "主题词：", "职称任职资格通知", "2026年7月1日印发", "共印４份"};
    // Each search starts behind the part found before, so a part standing too high on the page
    // counts as missing. After a miss from stays put, and the later parts are still checked.
    qsizetype from = 0;
    for (const QString& part : order) {
      const qsizetype at = page.indexOf(part, from);
      EXPECT_GE(at, from) << part.toStdString() << " missing or out of place in\n"
                          << pages[i].toStdString();
      if (at >= 0) from = at + part.size();
    }
  }
  // The name of two characters is spaced in the body: 李 and 明 stand apart.
  EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("李[\\s\u3000]+明具备"))));
}

// Asks pdfinfo instead of counting pieces of text, since a page without text would be lost in the
// split. Output without a Pages line gives 0, which fails the comparison with the record count.
int pdfPages(const std::filesystem::path& pdf) {
  int status = 0;
  const std::string info =
      lanshan::testing::runCommand("pdfinfo " + lanshan::testing::shellQuoted(pdf.string()), &status);
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromStdString(info));
  return m.captured(1).toInt();
}

TEST_F(NoticePrint, ALongNoticePrintsEveryPageOfItsTwoSidedTable) {
  add(store_.path(data::TableCatalogue::kSetfile), {{"TITLE", "西职任"}, {"FOOT", "西郊区人事局"}});
  add(store_.path(data::TableCatalogue::kEnddate), {{"SPECGRP", "401"}, {"ENDDATE", "20260620"}});
  // One FILENO for 40 persons makes a single notice. 10 + i keeps the codes at ten digits, and the
  // lowest code is 李四五, who is therefore named in the subject.
  for (int i = 0; i < 40; ++i) {
    add(store_.path(data::TableCatalogue::kFileChk),
        {{"CODE", "81040100" + std::to_string(10 + i)}, {"NAME", i % 2 ? "张三" : "李四五"},
         {"COMPANY", "西郊区第" + std::to_string(i) + "建设公司"}, {"SPECGRP", "401"},
         {"PROFF", "301"}, {"FILENO", "20260011"}, {"FDATE", "20260701"}, {"SUB_COMP", "001"}});
  }
  ASSERT_TRUE(Print3(NoticeContext{inst_.places(), folders_, "810", ui_, nullptr}).run().ok);
  EXPECT_EQ(store_.open(data::TableCatalogue::kRzfile1).count(), 0u);
  const auto rzfile = store_.path(data::TableCatalogue::kRzfile);
  const auto records = store_.open(data::TableCatalogue::kRzfile2).copyTo(rzfile);
  // Three records ensure at least one page between the first and the last.
  ASSERT_GE(records, 3u);
  const auto pdf = inst_.root() / "long.pdf";
  report::ReportRunner runner(ui_);
  ASSERT_TRUE(runner.toPdf("ZC_FILE1", inst_.root(), table::Table::open(rzfile),
                           report::ReportVariables{}, pdf, nullptr))
      << ui_.texts().join("\n").toStdString();
  EXPECT_EQ(pdfPages(pdf), static_cast<int>(records));
  const QStringList pages = pdfText(pdf).split('\f', Qt::SkipEmptyParts);
  ASSERT_FALSE(pages.isEmpty());
  EXPECT_TRUE(solid(pages.front()).contains("关于李四五等四十人初级职务任职资格的通知"));
  EXPECT_FALSE(solid(pages.front()).contains("主题词"));
  EXPECT_TRUE(solid(pages.back()).contains("主题词："));
  EXPECT_TRUE(solid(pages.back()).contains("2026年7月1日印发"));
}

TEST_F(NoticePrint, TemplatePrintsEachPageFieldOnceInsideItsBand) {
  const auto loaded = report::ReportRunner::load("ZC_FILE1", inst_.root());
  ASSERT_TRUE(loaded.ok()) << loaded.message().toStdString();
  const auto& t = loaded.report->definition();
  ASSERT_TRUE(t.detail.has_value());
  // Margins are taken off because the detail band only has the printable area; a band of just that
  // height puts each record on its own page.
  const double pageHeight = t.page.heightMm - t.page.top - t.page.bottom;
  const double pageWidth = t.page.widthMm - t.page.left - t.page.right;
  EXPECT_DOUBLE_EQ(t.detail->height, pageHeight);  // one record, one page
  std::set<QString> fields;
  for (const auto& e : t.detail->elements) {
    // The band holds fields only, so whatever is printed comes from the page record and no fixed
    // words are added by the template.
    ASSERT_EQ(e.kind, report::ElementKind::Field);
    // insert reports false for a name already in the set, which catches a field placed twice.
    EXPECT_TRUE(fields.insert(e.name).second) << e.name.toStdString();
    EXPECT_LE(e.y + e.height, t.detail->height) << e.name.toStdString();
    EXPECT_LE(e.x + e.width, pageWidth) << e.name.toStdString();
  }
  std::set<QString> expected;
  for (const auto& f : data::NoticeTables::pages()) expected.insert(QString::fromStdString(f.name));
  // Comparing whole sets works both ways: a column the template leaves out fails, and so does a
  // template field the page table does not have.
  EXPECT_EQ(fields, expected);
}

}  // namespace
}  // namespace lanshan::documents
