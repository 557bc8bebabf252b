// The export of the authorised committees' audited results: who is in the
// export set, the question with its counts, and the bar's road through
// DRIVER in mode 6 to SPERBnnn.DBF, which stands under its name only when
// it was written whole, without a structural-index flag, and is read back
// by another program.
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "data/perbase.h"
#include "exchange/authorised_export.h"
#include "exchange/authorised_export_bar.h"
#include "exchange/driver.h"
#include "exchange/receive_fixture.h"
#include "support/command.h"
#include "ui/place_choice.h"

namespace lanshan::exchange {
namespace {

using testing::click;
using testing::Values;
using testing::Shown;

// An applicant whose audited vote result the city receives.
Values audited(const char* id, const char* committee, const char* result) {
  // The applicant number joins 810, the committee and 0001, so committee 133 gives 8101330001.
  // LEVEL is 02 for every committee, which means the senior applicant below is not marked as
  // senior by this field.
  return {{"ID", id},          {"NAME", "陈静"},     {"SPECGRP", committee},
          {"LEVEL", "02"},     {"CLASS", "01"},      {"CODE", std::string("810") + committee + "0001"},
          {"TPRESULT", result}, {"TPCHECK", "105"}, {"PWNO", "9"}};
}

// The values are taken by copy, so the shared constants stay unchanged. A field that is absent,
// such as PGRESULT, is added, and calls can be nested to change several fields.
Values with(Values v, const char* field, const char* value) {
  v[field] = value;
  return v;
}

struct SetCase {
  const char* name;
  Values applicant;
  bool exported;
  // gtest finds this by argument lookup and prints the case name; without it a failure would show
  // the struct as raw bytes.
  friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
};

// ReceiveTest is already a gtest fixture, so only the parameter interface is added to it.
class ExportSet : public testing::ReceiveTest, public ::testing::WithParamInterface<SetCase> {};

TEST_P(ExportSet, TakesOnlyAuditedResultsOfTheAuthorisedCommittees) {
  addApplicants({GetParam().applicant});
  const auto t = table::Table::open(perbase());
  // exportSet gives a predicate for the open table. It is applied to record 1, the single
  // applicant just added.
  EXPECT_EQ(AuthorisedExport::exportSet(t)(t.read(1)), GetParam().exported);
}

const Values kSenior = audited("390102199001010001", "133", "1");
// The committee, not LEVEL, separates this applicant from the senior one: both carry 02, yet the
// export question counts 133 under 高级 and 501 under 中级.
const Values kIntermediate = audited("390102199001010002", "501", "2");

// The refused rows each spoil one condition of an applicant who is otherwise exported, so a
// failure points at the condition. A vote result of 2 is exported like a 1. CLASS 04 also needs a
// PGRESULT, but any outcome will do: 2 is enough. Class 03 goes through without one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportSet,
    ::testing::Values(
        SetCase{"SeniorAudited", kSenior, true},
        SetCase{"IntermediateAudited", kIntermediate, true},
        SetCase{"OtherIntermediateCommittee", with(kIntermediate, "SPECGRP", "502"), true},
        SetCase{"NotAudited", with(kSenior, "TPCHECK", ""), false},
        SetCase{"CommitteeNotAuthorised", with(kSenior, "SPECGRP", "201"), false},
        SetCase{"InitialCommittee", with(kSenior, "SPECGRP", "401"), false},
        SetCase{"Unnumbered", with(kSenior, "CODE", ""), false},
        SetCase{"WithoutVoteResult", with(kSenior, "TPRESULT", ""), false},
        SetCase{"ExceptionalWithoutReview", with(kSenior, "CLASS", "04"), false},
        SetCase{"ExceptionalWithReview", with(with(kSenior, "CLASS", "04"), "PGRESULT", "2"), true},
        SetCase{"OtherClassWithoutReview", with(kSenior, "CLASS", "03"), true}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuestionCase {
  const char* name;
  // The order is senior applicants, senior passed, intermediate applicants, intermediate passed.
  ExportCounts counts;
  const char* question;
  friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class ExportQuestion : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(ExportQuestion, NamesTheLevelsPresentWithUnpaddedCounts) {
  EXPECT_EQ(AuthorisedExport::question(GetParam().counts), GetParam().question);
}

// A level without applicants is left out altogether, whereas a level with applicants and nobody
// passed still says 0: {0, 0, 7, 0} prints 7 and 0 for 中级 and no line for 高级.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExportQuestion,
    ::testing::Values(
        QuestionCase{"SeniorOnly", {12, 10, 0, 0},
                     "经审核的授权评委会评审对象：\n\n高级 12 人，评审通过 10 人\n\n是否上报？"},
        QuestionCase{"IntermediateOnly", {0, 0, 7, 0},
                     "经审核的授权评委会评审对象：\n\n中级 7 人，评审通过 0 人\n\n是否上报？"},
        QuestionCase{"Both", {1, 1, 105, 98},
                     "经审核的授权评委会评审对象：\n\n高级 1 人，评审通过 1 人\n\n"
                     "中级 105 人，评审通过 98 人\n\n是否上报？"}),
    [](const auto& info) { return std::string(info.param.name); });

class ExportBar : public testing::ReceiveTest {
 protected:
  ExportBar() : c_(ctx()) {
    // Stands in for the modal loop, which would wait for an operator. It notes which dialog was
    // asked for, clicks as driverOption_ says and returns the dialog's own result. The option is
    // read at each call, so a test can change it between two runs.
    c_.forms().runModal = [this](QDialog& d) {
      opened_.push_back(d.objectName().toStdString());
      // The cast to a reference throws if the bar opens a dialog other than DRIVER, so an
      // unexpected one cannot pass unnoticed.
      auto& driver = dynamic_cast<Driver&>(d);
      d.show();
      if (driverOption_ == 0) {
        click(testing::child<QPushButton>(&d, "cmdCancel"));
      } else {
        click(driver.placeChoice()->option(driverOption_));
        click(driver.okButton());
      }
      return d.result();
    };
  }
  // The code entered here also names the export file: 810 leads to SPERB810.DBF. The table is a
  // local and is closed before the bar runs.
  void setOwnUnit(const char* depart) {
    auto t = table::Table::open(path(".\\CODE\\COMPANY.DBF"));
    auto r = t.blank();
    r.setText("DEPART", depart);
    t.append(r);
  }
  void run() { exportAuthorisedResults(c_, nullptr); }
  std::filesystem::path target() const { return path("A:\\SPERB810.DBF"); }

  ui::Context c_;
  int driverOption_ = 1;  // 0: DRIVER is cancelled
  std::vector<std::string> opened_;
};

// The two refusals differ: with no record the unit is missing, with 81 it is there but one
// character short. Messages are cleared between the runs so that the second check sees its own
// alone.
TEST_F(ExportBar, RefusesWithoutAnOwnUnitOrWithAShortCode) {
  run();
  EXPECT_EQ(shown(), (Shown{{"本主管部门数据还没有输入，不能继续！", "系统信息"}}));
  interaction_.clear();
  setOwnUnit("81");
  run();
  EXPECT_EQ(shown(), (Shown{{"主管部门数据不全，不能继续！", "系统信息"}}));
  EXPECT_TRUE(opened_.empty());
}

TEST_F(ExportBar, StopsBeforeAnyQuestionWhenNothingIsAudited) {
  setOwnUnit("810");
  // Each applicant fails for a different reason, one for the missing audit and one for a committee
  // that is not authorised. Neither may be enough to bring up the question.
  addApplicants({with(kSenior, "TPCHECK", ""), with(kIntermediate, "SPECGRP", "201")});
  run();
  EXPECT_EQ(shown(),
            (Shown{{"系统中没有经审核的授权评委会评审数据记录，不能上报！", "系统信息"}}));
  EXPECT_TRUE(opened_.empty());
}

TEST_F(ExportBar, WritesTheExportSetInRecordOrderWithoutAnIndexFlag) {
  setOwnUnit("810");
  // Four records, of which the second is not audited. The rest keep their places as intermediate,
  // senior, intermediate, so the ids end in 2, 1, 9, an order that sorting by level or id would
  // change. The question counts 1 senior with 1 passed, and 2 intermediate with 1 passed, since
  // the first has result 2.
  addApplicants({kIntermediate, with(kSenior, "TPCHECK", ""), kSenior,
                 with(with(kIntermediate, "ID", "390102199001010009"), "TPRESULT", "1")});
  run();
  ASSERT_EQ(interaction_.messages().size(), 2u);
  EXPECT_EQ(shown()[0], (std::pair<std::string, std::string>{
                            "经审核的授权评委会评审对象：\n\n高级 1 人，评审通过 1 人\n\n"
                            "中级 2 人，评审通过 1 人\n\n是否上报？",
                            "系统信息"}));
  EXPECT_EQ(interaction_.messages()[0].buttons, ui::Buttons::OkCancel);
  EXPECT_EQ(shown()[1], (std::pair<std::string, std::string>{
                            "授权评委会评审结果上报生成完毕！\n\n数据文件名为'A:\\SPERB810.DBF\n\n"
                            "位于软盘A:\\内。\n\n请将此文件上报。",
                            "系统信息"}));
  EXPECT_EQ(opened_, (std::vector<std::string>{"DRIVER"}));

  const auto out = table::Table::open(target());
  ASSERT_EQ(out.count(), 3u);
  EXPECT_EQ(out.read(1).text("ID"), "390102199001010002");
  EXPECT_EQ(out.read(2).text("ID"), "390102199001010001");
  EXPECT_EQ(out.read(3).text("ID"), "390102199001010009");
  EXPECT_EQ(out.read(2).text("TPCHECK"), "105") << "whole records";
  const auto source = table::Table::open(perbase());
  // The number of fields is asserted first because the loop indexes both lists with the same
  // counter.
  ASSERT_EQ(out.fields().size(), source.fields().size());
  for (std::size_t i = 0; i < out.fields().size(); ++i) {
    EXPECT_EQ(out.fields()[i].name, source.fields()[i].name);
    EXPECT_EQ(out.fields()[i].length, source.fields()[i].length);
  }
  // Byte 28 of a DBF header holds table flags, and the lowest bit announces a structural index. A
  // reader that trusts the bit would look for an index file, but only the table is sent.
  EXPECT_EQ(testing::fileBytes(target())[28] & 0x01, 0) << "no structural-index flag";

  // Another program reads it.
  int status = -1;
  // A reader that shares no code with the writer guards against a mistake both sides of our own
  // table class would make alike. The paths are quoted because they pass through a shell.
  const std::string text = testing::runCommand(
      std::string(testing::kSystemPython) + " " +
          testing::shellQuoted(std::string(LANSHAN_SOURCE_DIR) + "/tests/table/read_with_dbfread.py") +
          " " + testing::shellQuoted(target().string()),
      &status);
  ASSERT_EQ(status, 0) << text;
  EXPECT_NE(text.find("|ID=390102199001010002|"), std::string::npos) << text;
  // Finding the Chinese name shows that the other reader can decode the text as well as locate the
  // field.
  EXPECT_NE(text.find("|NAME=陈静|"), std::string::npos) << text;
}

TEST_F(ExportBar, ToTheEmailFolderTheEndMessageNamesIt) {
  setOwnUnit("810");
  addApplicants({kIntermediate});
  // The second place on DRIVER is the EMAIL folder. It changes both the path in the message and
  // the sentence that describes where the file lies.
  driverOption_ = 2;
  run();
  ASSERT_EQ(interaction_.messages().size(), 2u);
  EXPECT_EQ(shown()[1].first,
            "授权评委会评审结果上报生成完毕！\n\n数据文件名为'.\\EMAIL\\SPERB810.DBF\n\n"
            "位于本系统所在目录下EMAIL文件夹内。\n\n请将此文件上报。");
  EXPECT_EQ(table::Table::open(path(".\\EMAIL\\SPERB810.DBF")).count(), 1u);
}

TEST_F(ExportBar, CancelledQuestionOrPlaceWritesAndShowsNothing) {
  setOwnUnit("810");
  addApplicants({kSenior});
  // The queued answer serves the first run's question only. The second run gets the default answer
  // and so reaches DRIVER, where option 0 cancels.
  interaction_.answerNext(ui::Answer::Cancel);
  run();
  EXPECT_EQ(interaction_.messages().size(), 1u);
  EXPECT_TRUE(opened_.empty());
  driverOption_ = 0;
  run();
  // Messages are not cleared between the runs: one question from each makes two.
  EXPECT_EQ(interaction_.messages().size(), 2u) << "no message after a cancelled place";
  EXPECT_EQ(opened_, (std::vector<std::string>{"DRIVER"}));
  EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(ExportBar, AnExistingFileIsReplacedOnlyAfterItsQuestion) {
  setOwnUnit("810");
  addApplicants({kSenior});
  // The file in the way holds no applicants. A count of 1 at the end can therefore only come from
  // the new export.
  writeApplicantFile("A:\\SPERB810.DBF", {});
  const std::string before = testing::fileBytes(target());
  // Answers are used in the order they are queued: Ok accepts the export question, Cancel declines
  // the overwrite.
  interaction_.answerNext(ui::Answer::Ok);
  interaction_.answerNext(ui::Answer::Cancel);
  run();
  EXPECT_EQ(shown().back(), (std::pair<std::string, std::string>{
                                "指定位置已存在授权评委会评审结果上报数据，是否覆盖？", "系统信息"}));
  EXPECT_EQ(testing::fileBytes(target()), before);
  interaction_.clear();
  run();
  // With nothing queued both questions are accepted, which gives the export question, the
  // overwrite question and the end message.
  ASSERT_EQ(interaction_.messages().size(), 3u);
  EXPECT_EQ(table::Table::open(target()).count(), 1u);
}

TEST_F(ExportBar, APlaceThatTakesNoFileIsNamedAndNoSuccessIsShown) {
  setOwnUnit("810");
  addApplicants({kSenior});
  // Removing the folder behind A: plays the part of a drive without a disk. DRIVER still offers
  // the place, so the refusal comes after the choice.
  std::filesystem::remove_all(path("A:\\"));
  run();
  ASSERT_EQ(interaction_.messages().size(), 2u);
  EXPECT_EQ(shown()[1], (std::pair<std::string, std::string>{
                            "软盘A:\\内无法写入数据！\n\n请确认软盘已经插入，并且没有写保护。",
                            "系统信息"}));
  EXPECT_FALSE(std::filesystem::exists(target()));
}

TEST_F(ExportBar, AWriteThatFailsShowsNoSuccessAndLeavesWhatStoodThere) {
  setOwnUnit("810");
  addApplicants({kSenior});
  // Something the file cannot replace stands under its name.
  std::filesystem::create_directories(target() / "inside");
  run();
  ASSERT_EQ(interaction_.messages().size(), 3u) << "the question, the overwrite question, the failure";
  const std::string said = shown()[2].first;
  // rfind starting at position 0 tests for a prefix. The text after the blank line is left open,
  // as only the opening is fixed here.
  EXPECT_EQ(said.rfind("授权评委会评审结果上报数据无法写入软盘A:\\内（数据文件A:\\SPERB810.DBF），"
                       "未生成上报数据！\n\n",
                       0),
            0u)
      << said;
  EXPECT_EQ(said.find("生成完毕"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(target() / "inside"));
  // A leftover of the unfinished write would show up in this listing as a second name.
  for (const auto& e : std::filesystem::directory_iterator(path("A:\\")))
    EXPECT_EQ(e.path().filename(), "SPERB810.DBF") << "no work file is left beside it";
}

// Mode 6 opens, closes and selects no table: the caller's work areas stay
// as they were, and only "确定" changes driver6_name.
TEST_F(ExportBar, DriverSixReturnsOnlyThePlace) {
  auto held = std::make_shared<table::Table>(table::Table::open(perbase()));
  const table::Predicate filter = [](const table::Record&) { return false; };
  // The filter lets no record through, so the area is in a state the form would disturb if it used
  // it. The shared pointer allows a check for the very same table and not just an equal one.
  state_.areas.put(1, {held, filter});
  std::string driver6_name = "as the caller set it";
  {
    // The form takes driver6_name by reference and reports the place through it. The text set
    // above is no valid place, so it shows that Cancel writes nothing. Each form is destroyed
    // before the checks, which covers its closing too.
    Driver form(c_, driver6_name);
    form.show();
    click(testing::child<QPushButton>(&form, "cmdCancel"));
  }
  EXPECT_EQ(driver6_name, "as the caller set it");
  ASSERT_NE(state_.areas.get(1), nullptr);
  EXPECT_EQ(state_.areas.get(1)->table, held);
  EXPECT_TRUE(held->isOpen());
  {
    Driver form(c_, driver6_name);
    form.show();
    click(form.placeChoice()->option(2));
    click(form.okButton());
    EXPECT_FALSE(form.isVisible());
  }
  EXPECT_EQ(driver6_name, ".\\EMAIL\\");
  EXPECT_EQ(state_.areas.get(1)->table, held);
  EXPECT_TRUE(interaction_.messages().empty());
}

}  // namespace
}  // namespace lanshan::exchange
