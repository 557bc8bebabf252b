// PRINT3, PRINT_K and DGPRINT over the work tables of a demo installation:
// the notices of each document number in CONTENT.DBF with their running
// numbers, their pages in RZFILE1.DBF or RZFILE2.DBF, and numbers that
// cannot be dated left out with a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/document_tables.h"
#include "data/notice_store.h"
#include "data/table_catalogue.h"
#include "data/notice_tables.h"
#include "data/recognition_tables.h"
#include "documents/dgprint.h"
#include "documents/notice_layout.h"
#include "documents/notice_text.h"
#include "documents/print3.h"
#include "documents/print_k.h"
#include "support/installation.h"
#include "table/table.h"
#include "ui/scripted_interaction.h"

namespace lanshan::documents {
namespace {

using Lines = std::vector<std::string>;

// One row for a work table. SPECGRP is not kept here because addPersons takes it from the code,
// and an fdate of {} stands for a person whose document is not signed.
struct Applicant {
  std::string code, name, company, proff, fileno;
  text::Date fdate;
  std::string subComp = "001";
};

class NoticePrograms : public ::testing::Test {
 protected:
  // The demo's own documents are taken away: each test sets the dates and
  // parameters it prints with.
  NoticePrograms() : store_(inst_.places(), folders_) {
    for (const auto& code : {data::TableCatalogue::kSetfile, data::TableCatalogue::kEnddate,
                             data::TableCatalogue::kZcFdate})
      store_.open(code, table::Access::Exclusive).zap();
    // DGPRINT takes its persons from this table, so it too must start empty or demo rows could
    // join a notice.
    table::Table::open(store_.path(data::TableCatalogue::kPerb), table::Access::Exclusive).zap();
  }

  // Each call makes a new context, but they share the installation and ui_. Messages of several
  // runs in one test therefore add up in the order of the runs.
  NoticeContext context() { return {inst_.places(), folders_, "810", ui_, nullptr}; }

  void addPersons(const data::CatalogueTable& table, const std::vector<Applicant>& persons) {
    auto t = store_.open(table);
    for (const auto& a : persons) {
      auto r = t.blank();
      r.setText("CODE", a.code);
      r.setText("NAME", a.name);
      r.setText("COMPANY", a.company);
      // Characters 4 to 6 of the code are the group: 8104010001 gives 401, which must match the
      // SPECGRP of an ENDDATE row for the notice to be dated. A code shorter than three characters
      // would make substr throw.
      r.setText("SPECGRP", a.code.substr(3, 3));
      r.setText("PROFF", a.proff);
      r.setText("FILENO", a.fileno);
      r.setDate("FDATE", a.fdate);
      r.setText("SUB_COMP", a.subComp);
      t.append(r);
    }
  }
  void addRow(const std::filesystem::path& file,
              const std::vector<std::pair<std::string, std::string>>& values) {
    auto t = table::Table::open(file);
    auto r = t.blank();
    for (const auto& [f, v] : values) r.setText(f, v);
    t.append(r);
  }
  void addCode(const data::CatalogueTable& table,
               const std::vector<std::pair<std::string, std::string>>& values) {
    addRow(store_.path(table), values);
  }
  // Each FOOT row becomes one authority line of the signature, in the order added. Without foot2
  // there is just one row, not a second blank one.
  void setAuthority(const std::string& foot, const std::string& foot2 = "") {
    addCode(data::TableCatalogue::kSetfile, {{"TITLE", "西职任"}, {"FOOT", foot}});
    if (!foot2.empty()) addCode(data::TableCatalogue::kSetfile, {{"TITLE", "西职任"}, {"FOOT", foot2}});
  }

  // Pairs each SERIALNO with the content split into its lines, in table order, so tests can check
  // the numbering and single lines.
  std::vector<std::pair<int, Lines>> contents() {
    std::vector<std::pair<int, Lines>> out;
    store_.open(data::TableCatalogue::kContent).forEach([&](const table::Record& r) {
      out.emplace_back(static_cast<int>(r.number("SERIALNO")), NoticeLayout::split(r.text("CONTENT")));
    });
    return out;
  }
  // The fields count from 1 but the vector from 0: index 5 is ZD6, 25 is ZD26, 27 is ZD28 and 29
  // is ZD30.
  std::vector<std::vector<std::string>> pages(const data::CatalogueTable& table) {
    std::vector<std::vector<std::string>> out;
    store_.open(table).forEach([&](const table::Record& r) {
      std::vector<std::string> page;
      for (int i = 1; i <= 32; ++i) page.push_back(r.text("ZD" + std::to_string(i)));
      out.push_back(page);
    });
    return out;
  }

  // store_ is initialised from inst_ and folders_ and must stay declared after them.
  lanshan::testing::Installation inst_{lanshan::testing::Installation::Tables::Demo};
  data::FolderSettings folders_;
  data::NoticeStore store_;
  ui::ScriptedInteraction ui_;
};

void addRecognised(const std::filesystem::path& perb, const std::string& name,
                   const std::string& company, const std::string& nproff, const std::string& fileno,
                   const std::string& cls = "1", const std::string& edate = "",
                   const std::string& ospecgrp = "") {
  auto t = table::Table::open(perb);
  auto r = t.blank();
  // Persons of one class share a code, 81000114 for class 1, so the order of a notice cannot come
  // from CODE in these tests; title and unit decide it.
  r.setText("CODE", "810001" + cls + "4");
  r.setText("NAME", name);
  r.setText("COMPANY", company);
  r.setText("CLASS", cls);
  r.setText("LEVEL", "4");
  r.setText("NPROFF", nproff);
  r.setText("EDATE", edate);
  r.setText("OSPECGRP", ospecgrp);
  r.setText("ZC_FILENO", fileno);
  // The signing date is the same for each person added here; the tests expect it in the signature
  // and the issue line.
  r.setDate("ZC_FDATE", {2026, 9, 1});
  t.append(r);
}

TEST_F(NoticePrograms, Print3ComposesOneNoticePerNumberInNoticeOrder) {
  setAuthority("西郊区职称改革工作领导小组办公室");
  // 401 dates the notice of 李明 and 303 that of the two teachers. With either row missing, that
  // number would be left out.
  addCode(data::TableCatalogue::kEnddate, {{"SPECGRP", "401"}, {"ENDDATE", "20260620"}});
  addCode(data::TableCatalogue::kEnddate, {{"SPECGRP", "303"}, {"ENDDATE", "20260510"}});
  // Out of order in the table: the notice order puts them right.
  addPersons(data::TableCatalogue::kFileChk,
             {{"8103030002", "王小红", "西郊区第二中学", "320", "20260012", {2026, 7, 2}},
              {"8104010001", "李明", "西郊区建设公司", "301", "20260011", {2026, 7, 1}},
              {"8103030001", "张三", "西郊区第一中学", "320", "20260012", {2026, 7, 2}}});
  const auto result = Print3(context()).run();
  ASSERT_TRUE(result.ok) << ui_.texts().join("\n").toStdString();
  EXPECT_EQ(result.notices, 2);
  EXPECT_TRUE(ui_.messages().empty());

  const auto stored = contents();
  ASSERT_EQ(stored.size(), 2u);
  // The running numbers follow the document numbers, 20260011 before 20260012, although the table
  // holds them the other way round.
  EXPECT_EQ(stored[0].first, 1);
  EXPECT_EQ(stored[1].first, 2);
  const Lines& first = stored[0].second;
  EXPECT_TRUE(first[0].ends_with("西职任〔2026〕11号"));
  EXPECT_EQ(first[1], "关于李明初级职务");
  EXPECT_EQ(first[3], "西郊区教育局：");
  EXPECT_EQ(first[4], NoticeText::spaces(2) + "经西郊区工程技术初评会初级职务评审委员会评审通过：");
  // Counted from the end because the number of body lines varies: the last line is the issue line,
  // before it the signature date, the authority and the sentence with the qualification date.
  EXPECT_EQ(first[first.size() - 4], NoticeText::spaces(2) + "取得任职资格的时间为二０二六年六月二十日。");
  EXPECT_EQ(first[first.size() - 3], NoticeText::spaces(10) + "西郊区职称改革工作领导小组办公室");
  EXPECT_EQ(first[first.size() - 2], NoticeText::spaces(13) + " 二０二六年七月一日");
  EXPECT_EQ(first.back(), "2026年7月1日印发" + NoticeText::spaces(1));

  const Lines& second = stored[1].second;
  // Units sort by their GBK bytes: 二 (B6FE) before 一 (D2BB).
  EXPECT_EQ(second[1], "关于王小红等二人初级职务");
  // A committee sentence of 54 bytes is followed by an empty line.
  EXPECT_EQ(second[4], NoticeText::spaces(2) + "经中小学教师初级评委会初级职务评审委员会评审通过：");
  // The 54 bytes are an indent of two full-width spaces, 4 bytes, and 25 characters of 2 bytes
  // each.
  EXPECT_EQ(second[5], NoticeText::spaces(1));
  EXPECT_EQ(second[6], NoticeText::spaces(2) + "西郊区第二中学" + NoticeText::spaces(1) + "王小红；");
  // Each notice carries the signing date of its own persons.
  EXPECT_EQ(second.back(), "2026年7月2日印发" + NoticeText::spaces(1));

  const auto one = pages(data::TableCatalogue::kRzfile1);
  ASSERT_EQ(one.size(), 2u);
  EXPECT_TRUE(pages(data::TableCatalogue::kRzfile2).empty());
  EXPECT_EQ(one[0][5], first[0]);
  // The content keeps the subject and the closing words of the title as two lines; the page joins
  // them in ZD26 when they fit one title line.
  EXPECT_EQ(one[0][25], "关于李明初级职务任职资格的通知");
  EXPECT_EQ(one[0][30], "      2026年7月1日印发" + NoticeText::spaces(1));
  EXPECT_EQ(one[1][30], "      2026年7月2日印发" + NoticeText::spaces(1));
  // Unused positions hold a full-width space rather than nothing, so an empty string here would
  // mean a field that was never filled.
  for (int f = 1; f <= 27; ++f) EXPECT_FALSE(one[0][f - 1].empty()) << "ZD" << f;
}

TEST_F(NoticePrograms, Print3LeavesOutANumberWithoutEvaluationDate) {
  setAuthority("西郊区人事局");
  addCode(data::TableCatalogue::kEnddate, {{"SPECGRP", "303"}, {"ENDDATE", "20260510"}});
  addPersons(data::TableCatalogue::kFileChk,
             {{"8104010001", "李明", "一中", "301", "20260011", {2026, 7, 1}},
              {"8103030001", "张三", "一中", "320", "20260012", {2026, 7, 2}}});
  // A number left out does not make the run fail: ok stays true, and the number is listed in
  // undated and told to the user.
  const auto result = Print3(context()).run();
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.notices, 1);
  EXPECT_EQ(result.undated, (std::vector<std::string>{"20260011"}));
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "文号20260011的评审日期未设定，该文件不能打印！");
  EXPECT_EQ(ui_.messages()[0].title, "系统提示");
  const auto stored = contents();
  ASSERT_EQ(stored.size(), 1u);
  // The number left out uses up no running number, so the notice of 20260012 is stored as 1.
  EXPECT_EQ(stored[0].first, 1);
  EXPECT_EQ(stored[0].second[1], "关于张三初级职务");
  EXPECT_EQ(pages(data::TableCatalogue::kRzfile1).size(), 1u);
}

TEST_F(NoticePrograms, LongNoticeGoesToTheTwoSidedTable) {
  setAuthority("西郊区人事局");
  addCode(data::TableCatalogue::kEnddate, {{"SPECGRP", "303"}, {"ENDDATE", "20260510"}});
  std::vector<Applicant> many;
  // Thirty persons with a unit each need far more than one page. Names alternate between two and
  // three characters so that spaced and unspaced forms both occur.
  for (int i = 0; i < 30; ++i)
    many.push_back({"81030300" + std::to_string(10 + i), "张" + std::string(i % 2 ? "三" : "四五"),
                    "西郊区第" + std::to_string(i) + "中学", "320", "20260012", {2026, 7, 2}});
  addPersons(data::TableCatalogue::kFileChk, many);
  ASSERT_TRUE(Print3(context()).run().ok);
  EXPECT_TRUE(pages(data::TableCatalogue::kRzfile1).empty());
  const auto two = pages(data::TableCatalogue::kRzfile2);
  ASSERT_GE(two.size(), 2u);
  EXPECT_EQ(two.front()[27], "");  // no footer on the first page
  EXPECT_EQ(two.back()[27], "主题词：" + NoticeText::spaces(6));
  EXPECT_EQ(two.back()[29], NoticeText::spaces(32));
}

TEST_F(NoticePrograms, PrintKDatesFromItsDocumentRow) {
  // PRINT_K takes both dates from the row of the document number: KDATE becomes the qualification
  // date, FDATE the signature and issue date. The persons' own FDATE is blank, and 20260022 has no
  // row, so it is left out.
  addRow(store_.path(data::TableCatalogue::kZcFdate),
         {{"FILENO", "20260021"}, {"FDATE", "20260801"}, {"KDATE", "20260715"}});
  addPersons(data::TableCatalogue::kFileCkk,
             {{"8103020001", "李明", "西郊医院", "310", "20260021", {}},
              {"8103020002", "王小红", "西郊医院", "310", "20260022", {}}});
  const auto result = PrintK(context()).run();
  ASSERT_TRUE(result.ok);
  EXPECT_EQ(result.notices, 1);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "文号20260022的测试考核日期未设定，该文件不能打印！");
  const auto stored = contents();
  ASSERT_EQ(stored.size(), 1u);
  const Lines& l = stored[0].second;
  // Here the number keeps its four digits, 0021, where PRINT3 and DGPRINT drop the leading zeros.
  EXPECT_EQ(l[0], NoticeText::spaces(9) + "青职任〔2026〕0021号");
  EXPECT_EQ(l[1], "关于李明初级职务");
  // The line is full at 56: 4 bytes of indent, 23 two-byte characters and the 6 digits of 2002 and
  // 15. The sentence therefore breaks after 委, and the next line is 28 characters, again 56.
  EXPECT_EQ(l[4], NoticeText::spaces(2) + "根据青职改办〔2002〕15号文件规定，经卫生技术初级评委");
  EXPECT_EQ(l[5], "会专业水平能力测试合格，单位考核同意，认定西郊医院李明具");
  EXPECT_EQ(l[7], NoticeText::spaces(2) + "取得任职资格的时间为二〇二六年七月十五日。");
  EXPECT_EQ(l[8], NoticeText::spaces(10) + "青禾市职称改革工作领导小组办公室");
  // The year is written with 〇 here and in DGPRINT, but with the full-width digit ０ in PRINT3, so
  // the expected texts cannot be shared.
  EXPECT_EQ(l[9], NoticeText::spaces(8) + "   " + NoticeText::spaces(4) + "二〇二六年八月一日");
  EXPECT_EQ(l[10], "2026年8月1日印发" + NoticeText::spaces(1));
  const auto one = pages(data::TableCatalogue::kRzfile1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0][29], NoticeText::spaces(1) + "青禾市职改办" + NoticeText::spaces(25));
}

TEST_F(NoticePrograms, DgprintTakesThePersonsOfItsNumberByTitleAndUnit) {
  setAuthority("青禾市西郊区职称改革工作领导小组", "办公室");
  const auto perb = store_.path(data::TableCatalogue::kPerb);
  // The rows are out of notice order on purpose, and 钱七 bears another number, so he must appear
  // neither in the notice nor in the count of three.
  addRecognised(perb, "赵六", "西郊区第二中学", "320", "20260031");
  addRecognised(perb, "李明", "西郊区第一中学", "301", "20260031");
  addRecognised(perb, "钱七", "西郊区第三中学", "320", "20260032");
  addRecognised(perb, "王小红", "西郊区第一中学", "320", "20260031");
  // A run of PRINT3 before leaves its notices in CONTENT.DBF.
  store_.storeContent(1, "x\n");
  // Two old records would show up as extra contents or push the new running number to 3 if the run
  // did not clear the table first.
  store_.storeContent(2, "y\n");
  const auto result = Dgprint(context()).run("20260031");
  ASSERT_TRUE(result.ok) << ui_.texts().join("\n").toStdString();
  EXPECT_EQ(result.notices, 1);
  const auto stored = contents();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].first, 1);
  const Lines& l = stored[0].second;
  EXPECT_EQ(l[0], "   " + NoticeText::spaces(8) + "西职任〔2026〕31号");
  EXPECT_EQ(l[1], "关于李明等三人初级职务");
  EXPECT_EQ(l[3], "西郊区教育局：");
  // Title 301 comes before 320, and each title closes with its own sentence. Within 320 the unit
  // with 二 precedes the one with 一, by GBK bytes, so 王小红 ends the list and carries the count of
  // two.
  EXPECT_EQ(l[5], "    西郊区第一中学  李明具备助理工程师任职资格。");
  EXPECT_EQ(l[6], "    西郊区第二中学  赵六；");
  EXPECT_EQ(l[7], "    西郊区第一中学  王小红等二人具备中学二级教师任职资格。");
  EXPECT_EQ(l[8], NoticeText::spaces(10) + "青禾市西郊区职称改革工作领导小组");
  EXPECT_EQ(l[9], NoticeText::spaces(16) + " 办公室");
  EXPECT_EQ(l[10], NoticeText::spaces(13) + " 二〇二六年九月一日");
  EXPECT_EQ(l[11], "2026年9月1日印发" + NoticeText::spaces(1));
  // The scratch table holds the persons of the number in notice order.
  std::vector<std::string> scratch;
  table::Table::open(store_.path(data::TableCatalogue::kDegreeScratch))
      .forEach([&](const table::Record& r) { scratch.push_back(r.text("NAME")); });
  EXPECT_EQ(scratch, (std::vector<std::string>{"李明", "赵六", "王小红"}));
  const auto one = pages(data::TableCatalogue::kRzfile1);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0][29], NoticeText::spaces(26));
}

TEST_F(NoticePrograms, DgprintOfANumberNobodyBearsProducesNothing) {
  setAuthority("西郊区人事局");
  addRecognised(store_.path(data::TableCatalogue::kPerb), "李明", "一中", "301", "20260031");
  const auto result = Dgprint(context()).run("20260099");
  // A number without persons is an ordinary empty result: ok is true and no message appears,
  // unlike a number whose persons lack a date.
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.notices, 0);
  EXPECT_TRUE(contents().empty());
  EXPECT_TRUE(pages(data::TableCatalogue::kRzfile1).empty());
  EXPECT_TRUE(ui_.messages().empty());
}

TEST_F(NoticePrograms, DgprintOfAnOfficerWithoutEarlierDateIsNotPrinted) {
  setAuthority("西郊区人事局");
  // Class 2 with OSPECGRP filled but EDATE blank leaves the notice without its evaluation date, so
  // it is told and not composed.
  addRecognised(store_.path(data::TableCatalogue::kPerb), "李明", "一中", "301", "20260031",
                "2", "", "某部政治部");
  const auto result = Dgprint(context()).run("20260031");
  EXPECT_EQ(result.notices, 0);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_EQ(ui_.messages()[0].text, "文号20260031的评审日期未设定，该文件不能打印！");
  EXPECT_TRUE(pages(data::TableCatalogue::kRzfile1).empty());
}

TEST_F(NoticePrograms, NumbersWithABlankDateAreToldAndLeftOut) {
  setAuthority("西郊区人事局");
  // The row for 303 exists but its date is blank, which must count the same as having no row. 301
  // does have a date, so 20260012 fails only through its missing signature date.
  addCode(data::TableCatalogue::kEnddate, {{"SPECGRP", "303"}, {"ENDDATE", ""}});
  addCode(data::TableCatalogue::kEnddate, {{"SPECGRP", "301"}, {"ENDDATE", "20260510"}});
  addRow(store_.path(data::TableCatalogue::kZcFdate),
         {{"FILENO", "20260021"}, {"FDATE", "20260801"}, {"KDATE", ""}});
  addPersons(data::TableCatalogue::kFileChk,
             {{"8103030001", "张三", "一中", "320", "20260011", {2026, 7, 2}},   // no evaluation date
              {"8103010001", "李四", "一中", "301", "20260012", {}}});            // not signed
  addPersons(data::TableCatalogue::kFileCkk,
             {{"8103020001", "王五", "医院", "310", "20260021", {}}});          // no assessment date
  const auto perb = store_.path(data::TableCatalogue::kPerb);
  // Month 00 is no calendar date, so an EDATE that is filled but impossible must be treated like a
  // blank one.
  addRecognised(perb, "赵六", "一中", "301", "20260031", "3", "2003/00/15", "甲市评委会");
  EXPECT_EQ(Print3(context()).run().notices, 0);
  EXPECT_EQ(PrintK(context()).run().notices, 0);
  EXPECT_EQ(Dgprint(context()).run("20260031").notices, 0);
  // One ui_ served the three runs, so the list holds their messages in order: two from PRINT3,
  // then one each from PRINT_K and DGPRINT. The assessment has its own wording.
  EXPECT_EQ(ui_.texts(), (QStringList{"文号20260011的评审日期未设定，该文件不能打印！",
                                      "文号20260012的评审日期未设定，该文件不能打印！",
                                      "文号20260021的测试考核日期未设定，该文件不能打印！",
                                      "文号20260031的评审日期未设定，该文件不能打印！"}));
  EXPECT_TRUE(pages(data::TableCatalogue::kRzfile1).empty());
  EXPECT_TRUE(pages(data::TableCatalogue::kRzfile2).empty());
}

TEST_F(NoticePrograms, AMissingWorkTableIsToldNotThrown) {
  // The file is removed after the fixture has set up the installation, so the program itself is
  // the first to miss it. Here ok is false, unlike for undated numbers, and the message names the
  // table.
  std::filesystem::remove(store_.path(data::TableCatalogue::kFileChk));
  const auto result = Print3(context()).run();
  EXPECT_FALSE(result.ok);
  ASSERT_EQ(ui_.messages().size(), 1u);
  EXPECT_TRUE(ui_.messages()[0].text.contains("FILE_CHK"));
}

// Digits compare by value, so blanks and leading zeros do not matter: "  260031" equals
// "00260031". A blank field is not taken as 0, or persons without a number would match it; other
// text is compared after trimming.
TEST(DgprintNumbers, SameNumberAsWholeNumbersOrTrimmedText) {
  EXPECT_TRUE(Dgprint::sameNumber("20260031", "20260031"));
  EXPECT_TRUE(Dgprint::sameNumber("  260031", "00260031"));
  EXPECT_FALSE(Dgprint::sameNumber("20260031", "20260032"));
  EXPECT_FALSE(Dgprint::sameNumber("        ", "0"));
  EXPECT_TRUE(Dgprint::sameNumber("A1 ", "A1"));
}

}  // namespace
}  // namespace lanshan::documents
