// The district's filing of its junior initial evaluations: the pre-checks
// in their order, the candidates, the three files and their fields, the
// overwrite question, and a filing that cannot be written.
#include <QPushButton>
#include <QTest>

#include "exchange/initial_evaluation_filing.h"
#include "exchange/toflpy3.h"
#include "exchange/upload_bars.h"
#include "ui/action_registry.h"
#include "ui/multi_select_list.h"
#include "upload_fixture.h"

namespace lanshan::exchange {
namespace {

using data::ExchangePlace;
using data::TableCatalogue;

// Builds the district's tables record by record, then runs the filing on them or opens its form.
// Tables are opened anew through the catalogue for each step, so a test works on what is stored
// and not on a record kept from before.
class FilingTest : public UploadTest {
 protected:
  table::Table open(const data::CatalogueTable& t) {
    return TableCatalogue::open(inst.places(), state.folders, t);
  }
  // The committee and its end date share the code 401, which addIssued also gives its applicants.
  // The two records are what the tests look for in the FIRGP and EDATE files.
  void addCommittee() {
    auto t = open(TableCatalogue::kFirstgrp);
    auto r = t.blank();
    r.setText("CODE", "401");
    r.setText("NAME", "东城区工程初评会");
    r.setText("SUBCODE", "301");
    t.append(r);
    auto e = open(TableCatalogue::kEnddate);
    auto d = e.blank();
    d.setText("SPECGRP", "401");
    d.setDate("ENDDATE", {2026, 11, 5});
    e.append(d);
  }
  // A junior applicant with a document, with results and receipt fields.
  std::uint32_t addIssued(const std::string& name, const std::string& id, const std::string& code,
                          const std::string& fileno = "20260001") {
    // Level "03" is what makes the person junior; the applicant added with "02" further down is
    // not a candidate.
    const auto recno = add(name, id, "东城区建筑设计院", "03", code);
    auto t = open(TableCatalogue::kPerbase);
    auto r = t.read(recno);
    r.setText("SPECGRP", "401");
    r.setText("TPRESULT", "1");
    r.setText("PGRESULT", "1");
    // The document number is what counts as issued: an applicant without one does not get past the
    // pre-check.
    r.setText("ZC_FILENO", fileno);
    r.setText("ZC_MID", "A1232026300001");
    // ZC_FID here and FENLIU below are filled so that the test of the written file can show them
    // arriving empty.
    r.setText("ZC_FID", "101");
    r.setDate("ZC_FDATE", {2026, 12, 1});
    r.setDate("RCVDATE", {2026, 10, 1});
    r.setLogical("PRINTID", true);
    r.setText("RCVTIME", "10:20:30");
    r.setLogical("FENLIU", true);
    t.write(r);
    return recno;
  }
  // Returns a new object at each call. Tests take the candidates from one and run another with
  // them, so the list must hold all that run needs to know of the choice.
  InitialEvaluationFiling filing() {
    return InitialEvaluationFiling(inst.places(), state.folders, state.mycompcode);
  }
};

TEST_F(FilingTest, PrechecksInTheirOrder) {
  auto company = open(TableCatalogue::kCompany);
  // Deleting only marks the record, which lets the test take it back afterwards. While it is
  // marked, the table counts as not yet filled in.
  company.setDeleted(1, true);
  // Looks at the tables afresh at each call. The obstacles are removed one by one while later ones
  // still stand: at the first call the committee and the document are missing too, yet only the
  // unit's data is named.
  const auto check = [&] { return InitialEvaluationFiling::precheck(inst.places(), state.folders); };
  EXPECT_EQ(check(), "主管部门数据还没有输入，不能继续！");
  company.setDeleted(1, false);
  EXPECT_EQ(check(), "系统无初评会设置，不能继续！");
  addCommittee();
  add("甲", "110101199001010011");  // no document number
  EXPECT_EQ(check(), "系统中没有区局初级评审下文记录，不能上报备案！");
  addIssued("乙", "110101199001010021", "1014010001");
  setOwnUnit("");
  EXPECT_EQ(check(), "主管部门数据不全，不能继续！");
  setOwnUnit("123");
  EXPECT_EQ(check(), std::nullopt);
}

TEST_F(FilingTest, TheBarRefusesBeforeTheFormOpens) {
  QWidget window;
  ui::ActionRegistry actions;
  registerUploadBars(actions, ui::BarHost{ctx, &window, {}, {}});
  QStringList opened;
  // Stands in for the modal loop, which would otherwise wait for a user. It notes which form was
  // to open and returns as if it had been closed.
  ctx.forms().runModal = [&](QDialog& d) {
    opened << d.objectName();
    return int(QDialog::Rejected);
  };
  // True although the form stays shut: the result tells that the action was run, not that the
  // pre-check passed.
  ASSERT_TRUE(actions.run(ui::actionId("TOFLPY3")));
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(interaction.texts(), (QStringList{"系统无初评会设置，不能继续！"}));
  addCommittee();
  addIssued("甲", "110101199001010011", "1014010001");
  // Drops the refusal, so that the empty list expected below speaks for the second run alone.
  interaction.clear();
  ASSERT_TRUE(actions.run(ui::actionId("TOFLPY3")));
  EXPECT_EQ(opened, (QStringList{"TOFLPY3"}));
  EXPECT_TRUE(interaction.texts().isEmpty());
}

TEST_F(FilingTest, WritesTheThreeFilesWithTheFilingFields) {
  // Six digits on purpose: the file names take only the first three, so "123456" gives
  // EDATE123.DBF.
  state.mycompcode = "123456";
  addCommittee();
  const auto a = addIssued("甲", "110101199001010011", "1014010001");
  add("乙", "110101199001010021", "东城区建筑设计院", "02", "");  // not junior
  const auto blank = addIssued("丙", "110101199001010031", "");       // no applicant number
  const auto candidates = filing().candidates();
  // Two of the three people: 乙 is left out by level, while 丙 stays in although the applicant
  // number is empty.
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].recno, a);
  EXPECT_EQ(candidates[1].recno, blank);

  int asked = 0;
  // The choice is given as positions in candidates, not as record numbers: position 1 is 丙, who
  // was added third.
  const auto out = filing().run(ExchangePlace::DriveA, candidates, {0, 1}, [&](const std::string&) {
    ++asked;
    return true;
  });
  ASSERT_EQ(out.kind, FilingOutcome::Kind::Written) << out.message;
  EXPECT_EQ(asked, 0) << "no file was there to ask about";
  EXPECT_EQ(out.message,
            "区、局初评会评审情况备案数据上报生成完毕！\n数据文件名为'EDATE123.DBF' 、 "
            "'FPERB123.DBF' 和 'FIRGP123.DBF'\n位于软盘A:\\内。\n请将以上三个文件一并上报。");
  EXPECT_EQ(table::Table::open(driveA("EDATE123.DBF")).count(), 1u);
  EXPECT_EQ(table::Table::open(driveA("FIRGP123.DBF")).read(1).text("NAME"), "东城区工程初评会");

  const auto fperb = table::Table::open(driveA("FPERB123.DBF"));
  const auto ours = open(TableCatalogue::kPerbase).structure();
  // Must hold before the loop, which indexes both structures with the same i.
  ASSERT_EQ(fperb.structure().size(), ours.size()) << "the full structure of the applicant table";
  for (std::size_t i = 0; i < ours.size(); ++i) {
    EXPECT_EQ(fperb.structure()[i].name, ours[i].name);
    EXPECT_EQ(fperb.structure()[i].length, ours[i].length);
  }
  ASSERT_EQ(fperb.count(), 2u);
  const auto r = fperb.read(1);
  EXPECT_EQ(r.text("CODE"), "1014010001");
  EXPECT_EQ(r.text("ZC_FILENO"), "20260001");
  EXPECT_EQ(r.text("ZC_MID"), "A1232026300001");
  // Read as text, a date comes back as year, month and day without separators, so 2026-12-01 is
  // "20261201"; a logical field comes back as "T" or "F".
  EXPECT_EQ(r.text("ZC_FDATE"), "20261201");
  EXPECT_EQ(r.text("RCVDATE"), "20261001");
  EXPECT_EQ(r.text("PRINTID"), "T");
  EXPECT_EQ(r.text("RCVTIME"), "10:20:30");
  EXPECT_EQ(r.text("TPRESULT"), "1");
  EXPECT_EQ(r.text("PGRESULT"), "1");
  EXPECT_EQ(r.text("ZC_FID"), "") << "not filed";
  EXPECT_EQ(r.text("FENLIU"), "F") << "empty as the receiving side reads it";
  // Records follow the order of the candidates, so the second is 丙 with the blank number carried
  // over as it was.
  EXPECT_EQ(fperb.read(2).text("CODE"), "");
  EXPECT_EQ(fperb.read(2).text("NAME"), "丙");
  EXPECT_EQ(InitialEvaluationFiling::filingFields().size(), 48u);
}

TEST_F(FilingTest, OverwriteCancelledKeepsThePersonFileButReplacesTheCopies) {
  addCommittee();
  addIssued("甲", "110101199001010011", "1014010001");
  const auto candidates = filing().candidates();
  // A first filing puts the three files in place; without it the second run would have nothing to
  // ask about.
  ASSERT_EQ(filing().run(ExchangePlace::Email, candidates, {0}, [](const std::string&) { return true; }).kind,
            FilingOutcome::Kind::Written);
  const std::string before = fileBytes(email("FPERB123.DBF"));
  // Removed so that finding it again at the end can only be the work of the second run, the one
  // that was cancelled.
  std::filesystem::remove(email("EDATE123.DBF"));
  std::string question;
  const auto out = filing().run(ExchangePlace::Email, candidates, {0}, [&](const std::string& q) {
    question = q;
    return false;
  });
  EXPECT_EQ(out.kind, FilingOutcome::Kind::Cancelled);
  EXPECT_EQ(question, "本系统所在目录下EMAIL文件夹内以前已存在此类数据，文件名为'FPERB123.DBF'， 是否覆盖？");
  EXPECT_EQ(fileBytes(email("FPERB123.DBF")), before);
  EXPECT_TRUE(std::filesystem::exists(email("EDATE123.DBF"))) << "replaced whatever the answer";
}

TEST_F(FilingTest, AFileThatCannotBeWrittenIsNamedAndNothingReportsSuccess) {
  addCommittee();
  addIssued("甲", "110101199001010011", "1014010001");
  const auto candidates = filing().candidates();
  // A folder in the person file's place: the file cannot stand there.
  std::filesystem::create_directories(driveA("FPERB123.DBF") / "x");
  // The callback agrees to everything, so the failure cannot come from a refused overwrite.
  const auto out = filing().run(ExchangePlace::DriveA, candidates, {0}, [](const std::string&) { return true; });
  EXPECT_EQ(out.kind, FilingOutcome::Kind::Failed);
  EXPECT_EQ(out.message, "文件'FPERB123.DBF'写入失败，备案数据未生成！");
}

TEST_F(FilingTest, FormListsCandidatesAndFilesOnce) {
  addCommittee();
  addIssued("甲", "110101199001010011", "1014010001");
  addIssued("乙", "110101199001010021", "1014010002");
  Toflpy3 form(ctx);
  form.show();
  EXPECT_EQ(form.objectName(), "TOFLPY3");
  EXPECT_EQ(form.windowTitle(), "区、局初评会评审情况备案");
  ASSERT_EQ(form.selection()->size(), 2u);
  // Nothing is chosen yet. The button follows the selection, and choosing all enables it.
  EXPECT_FALSE(form.confirmButton()->isEnabled());
  QTest::mouseClick(form.selection()->allButton(), Qt::LeftButton);
  ASSERT_TRUE(form.confirmButton()->isEnabled());
  QTest::mouseClick(form.confirmButton(), Qt::LeftButton);
  // Asserted first because outcome() is dereferenced below and is empty until a confirmation has
  // run.
  ASSERT_TRUE(form.outcome());
  EXPECT_EQ(form.outcome()->kind, FilingOutcome::Kind::Written);
  EXPECT_EQ(form.outcome()->records, 2u);
  // One message only: the place was empty, so the success report came without an overwrite
  // question.
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, "系统信息");
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_FALSE(form.confirmButton()->isEnabled()) << "one confirmation per opening";
}

}  // namespace
}  // namespace lanshan::exchange
