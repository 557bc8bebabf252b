// Deleting every recognised person: the question first, then an empty
// register; nothing at all while another operator has it open.
#include "recognition/delete_all_recognised_bar.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/table_catalogue.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;

// The register starts with two records of which the second is marked deleted, so the tests can
// tell marking a record from removing it. Its table is local to the constructor and is closed
// before a test begins.
class DeleteAllRecognisedTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  DeleteAllRecognisedTest() {
    auto t = perb();
    for (const char* id : {"110101198001010011", "110101198001010022"}) {
      auto r = t.blank();
      r.setText("ID", id);
      r.setText("NAME", "张三");
      t.append(r);
    }
    t.setDeleted(2, true);
  }
  table::Table perb() { return C::open(inst.places(), state.folders, C::kPerb); }
  // Expects exactly two messages, so it fits the runs where the question was answered with Ok;
  // after Cancel there is just one.
  const ui::ShownMessage& outcome() {
    EXPECT_EQ(interaction.messages().size(), 2u);  // the question, then the outcome
    return interaction.messages().back();
  }

};

TEST_F(DeleteAllRecognisedTest, CancelLeavesEveryone) {
  // The answer is queued beforehand, because the question is asked and answered within the call
  // below.
  interaction.answerNext(ui::Answer::Cancel);
  deleteAllRecognisedBar(ctx);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            "在删除所有申报认定人员数据时，请确保没有其他用户正在使用本系统！\n\n真的删除吗？");
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Question);
  // recordCount includes records marked deleted, so 2 means that neither was removed.
  EXPECT_EQ(perb().recordCount(), 2u);
}

TEST_F(DeleteAllRecognisedTest, EmptiesTheRegisterForGood) {
  interaction.answerNext(ui::Answer::Ok);
  deleteAllRecognisedBar(ctx);
  EXPECT_EQ(outcome().text, "所有申报认定人员的数据已被删除！");
  EXPECT_EQ(outcome().title, "系统信息");
  auto t = perb();
  EXPECT_EQ(t.recordCount(), 0u) << "deleted records are gone as well";
  // Emptying removes the records but keeps the table's structure, down to its memo field.
  EXPECT_TRUE(t.hasField("PBMEMO"));
  EXPECT_EQ(state.syshelpcode, "001");
}

TEST_F(DeleteAllRecognisedTest, RegisterOpenElsewhereDeletesNothing) {
  // The variable must stay alive through the call, since the open table is what blocks the
  // deletion. The question still comes first; the refusal follows the Ok.
  const auto other = perb();  // another operator's form
  interaction.answerNext(ui::Answer::Ok);
  deleteAllRecognisedBar(ctx);
  EXPECT_EQ(outcome().text, "申报认定人员数据正被其他用户使用，不能删除！");
  EXPECT_EQ(outcome().icon, ui::Icon::Stop);
  EXPECT_EQ(outcome().title, "系统信息");
  EXPECT_EQ(other.recordCount(), 2u);
  // One undeleted record beside two in all shows that the marks were left alone too.
  EXPECT_EQ(other.count(), 1u);
}

}  // namespace
}  // namespace lanshan::recognition
