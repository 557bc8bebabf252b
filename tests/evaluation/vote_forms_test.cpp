// PS_COMBO with its navigators and its ballot, as an operator uses them:
// the counts typed into PSINPUT and their refusal, what PSCHECK shows and
// its audit button, and the ballot read back from PDF.
#include <QLabel>
#include <QLineEdit>

#include "evaluation/evaluation_fixture.h"
#include "evaluation/ps_combo.h"
#include "evaluation/result_lists.h"
#include "evaluation/vote_navigator.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"

namespace lanshan::evaluation {
namespace {

// Drives PsCombo through its widgets and then checks what reached the applicant records. A test
// stores its applicants, installs a script with onNavigator() where one is needed, opens the
// dialog in one of its modes and confirms a committee. The navigator that opens is handed to the
// script in place of its own event loop, so everything the script does is finished when confirm()
// returns. The script therefore has to be installed before confirm(), and most results are noted
// in local variables and compared afterwards.
const QString kNone = QStringLiteral("\u3000无\u3000");

class VoteFormsTest : public testing::EvaluationTest {
 protected:
  // `word` must be one that modeOf() knows, here INPUT, CHECK or PRINT, because the mode is
  // dereferenced right after the check. The caller owns the form and keeps it alive while its
  // navigator is operated.
  std::unique_ptr<PsCombo> open(const char* word) {
    const auto mode = PsCombo::modeOf(word);
    EXPECT_TRUE(mode.has_value()) << word;
    auto f = std::make_unique<PsCombo>(ctx, *mode);
    showActive(f.get());
    return f;
  }
  // Runs `operate` on each navigator the dialog opens, in place of its loop.
  void onNavigator(std::function<void(VoteNavigator&)> operate) {
    // `operate` is captured by copy because the hook is called long after onNavigator() has
    // returned. The 0 it returns equals QDialog::Rejected.
    ctx.forms().runModal = [this, operate](QDialog& d) {
      auto* nav = qobject_cast<VoteNavigator*>(&d);
      EXPECT_NE(nav, nullptr);
      if (!nav) return 0;
      // Noted before the script runs, so `opened` names the navigator even when the script fails.
      opened.push_back(nav->objectName() + "|" + nav->windowTitle());
      showActive(nav);
      // An empty function is allowed, for tests that expect no navigator at all.
      if (operate) operate(*nav);
      return 0;
    };
  }
  // Confirms the junior engineering committee of the shared applicant.
  void confirm(PsCombo& f) {
    // The committee has to be chosen first, since cmdOk acts on the current choice.
    chooseCommittee(&f, "初级", "工程技术初级评委会");
    click(&f, "cmdOk");
  }
  static QString box(QWidget* form, const char* name) {
    return child<QLineEdit>(form, name)->text();
  }
  // Types into a count box from the keyboard, replacing what it holds.
  static void type(VoteNavigator& n, const char* name, const char* keys) {
    auto* b = child<QLineEdit>(&n, name);
    // Events are processed after the focus change so that the box has handled it before the first
    // key arrives.
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    b->selectAll();
    // Backspace on the full selection empties the box, so the new keys replace the old count
    // instead of being added to it.
    QTest::keyClick(b, Qt::Key_Backspace);
    // Keys arrive one at a time, so the box accepts or refuses each character by itself.
    QTest::keyClicks(b, QString::fromUtf8(keys));
  }

  // One "objectName|title" entry per navigator, which shows both which form opened and how many
  // did.
  QStringList opened;
};

TEST_F(VoteFormsTest, TheCaptionsAndTheMessagesWhenNobodyMatches) {
  applicant({{"CODE", ""}});  // unnumbered applicants take no part in votes
  onNavigator(nullptr);
  const std::vector<std::pair<const char*, QString>> cases = {
      {"INPUT", QStringLiteral("该评委会该申报级别没有评审人员！")},
      {"CHECK", QStringLiteral("该评委会该申报级别没有评审人员！")},
      {"PRINT", QStringLiteral("该评委会该申报级别无经编号的评审人员！")},
  };
  // The ballot is kept as bytes before any attempt, to prove at the end that a refused PRINT
  // leaves it as it was.
  const std::string before = bytes(print(ResultLists::kVoteBallot));
  for (const auto& [word, message] : cases) {
    // Messages pile up across the loop, so without this the second word would find two of them.
    interaction.clear();
    auto f = open(word);
    EXPECT_EQ(f->objectName(), "PS_COMBO");
    confirm(*f);
    // ASSERT stops here when there is no message, because the next lines index the first one.
    ASSERT_EQ(interaction.messages().size(), 1u) << word;
    EXPECT_EQ(interaction.messages()[0].text, message) << word;
    EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统提示"));
    EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
    EXPECT_TRUE(f->isVisible());
  }
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(interaction.printDialogs(), 0);
  EXPECT_EQ(bytes(print(ResultLists::kVoteBallot)), before);
}

TEST_F(VoteFormsTest, EntryShowsTheApplicantAndSavesTypedCounts) {
  // The stored 9 and 9 agree, as 9 = 9 + 0 + 0, so this applicant can be left without a refusal.
  const auto a = applicant({{"CODE", "8103010007"}, {"NAME", "甲"}, {"PGRESULT", "1"},
                            {"DBRESULT", "2019"}, {"PWNO", "9"}, {"PASSNO", "9"}});
  const auto b = applicant({{"CODE", "8103010008"}, {"NAME", "乙"}, {"DBRESULT", "F"}});
  QStringList shown;
  // Starts as false, so the later check also fails if the script never ran.
  bool countsEnabled = false;
  onNavigator([&](VoteNavigator& n) {
    // SERIALNO gives "1" and the TOTAL label "/ 2", which together make the first expected text
    // "1/ 2".
    shown << box(&n, "SERIALNO") + child<QLabel>(&n, "TOTAL")->text() << box(&n, "BAGNO")
          << box(&n, "NAME") << box(&n, "PGRESULT") << box(&n, "DBRESULT") << box(&n, "PWNO")
          << box(&n, "FAILNO");
    EXPECT_FALSE(n.previousButton()->isEnabled());
    countsEnabled = n.countBox(0).isEnabled();
    click(&n, "cmdNext");  // stepping past without typing
    shown << box(&n, "PGRESULT") << box(&n, "DBRESULT");
    // The counts fit, as 2 + 1 = 3, and 2 of 3 is exactly two thirds, which is enough for the
    // result "1" read below.
    type(n, "PWNO", "3");
    type(n, "PASSNO", "2");
    type(n, "FAILNO", "1");
    click(&n, "cmdNext");
    EXPECT_FALSE(n.isVisible()) << "后一位 on the last applicant closes the form";
  });
  auto f = open("INPUT");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("评审人员选择条件(投票结果维护)"));
  confirm(*f);
  ASSERT_EQ(opened, QStringList{QStringLiteral("PSINPUT|评审结果维护")});
  EXPECT_TRUE(countsEnabled);
  // The first seven texts belong to the first applicant, with FAILNO empty because none is stored.
  // The last two were read after the step and show 乙, who has no review result.
  EXPECT_EQ(shown, (QStringList{"1/ 2", "0007", QStringLiteral("甲"), QStringLiteral("通\u3000过"),
                                QStringLiteral("2019年合格"), "9", "", kNone,
                                QStringLiteral("不合格")}));
  EXPECT_EQ(field(a, "TPINPUT"), "") << "an applicant stepped past is not written";
  EXPECT_EQ(field(a, "TPRESULT"), "");
  EXPECT_EQ(field(b, "TPRESULT"), "1");
  EXPECT_EQ(field(b, "TPINPUT"), "101");
  EXPECT_EQ(stored(b).number("PWNO"), 3);
  EXPECT_TRUE(f->isVisible()) << "the dialog stays open";
}

TEST_F(VoteFormsTest, ACountBoxTakesTwoDigitsOnly) {
  const auto a = applicant({{"CODE", "8103010007"}});
  QStringList typed;
  onNavigator([&](VoteNavigator& n) {
    // The x is refused, 1 and 2 fill the box and the 3 is one digit too many, which leaves "12".
    // In the next box the minus sign is refused and "9" remains.
    type(n, "PWNO", "1x23");
    type(n, "PASSNO", "-9");
    typed << box(&n, "PWNO") << box(&n, "PASSNO");
    // The 9 is replaced because quitting checks and saves as well: 8 + 4 = 12 fits, and 8 of 12 is
    // two thirds, hence the result "1".
    type(n, "PASSNO", "8");
    type(n, "FAILNO", "4");
    click(&n, "cmdQuit");
  });
  auto f = open("INPUT");
  confirm(*f);
  EXPECT_EQ(typed, (QStringList{"12", "9"}));
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  EXPECT_EQ(stored(a).number("PWNO"), 12);
  EXPECT_EQ(field(a, "TPRESULT"), "1");
}

TEST_F(VoteFormsTest, CountsThatDoNotAddUpAreRefusedWithTheTypedValuesKept) {
  const auto a = applicant({{"CODE", "8103010007"}});
  // A second applicant gives 后一位 somewhere to go, so the serial number 1 read later proves that
  // the step was refused.
  applicant({{"CODE", "8103010008"}});
  QString serial, kept;
  onNavigator([&](VoteNavigator& n) {
    type(n, "PWNO", "10");
    type(n, "PASSNO", "6");
    // 6 + 3 makes 9, not the 10 entered as the total.
    type(n, "FAILNO", "3");
    click(&n, "cmdNext");
    serial = box(&n, "SERIALNO");
    kept = box(&n, "PWNO") + "," + box(&n, "PASSNO") + "," + box(&n, "FAILNO");
    // Leaving by this button checks the counts once more, which brings the second message expected
    // below.
    click(&n, "cmdQuit");
    EXPECT_FALSE(n.isVisible()) << "退出 closes the form and the counts are lost";
  });
  auto f = open("INPUT");
  confirm(*f);
  EXPECT_EQ(interaction.texts(),
            (QStringList{QStringLiteral("票数输入不正确！"), QStringLiteral("票数输入不正确！")}));
  EXPECT_EQ(interaction.messages()[0].icon, ui::Icon::Stop);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统提示"));
  EXPECT_EQ(serial, "1");
  EXPECT_EQ(kept, "10,6,3");
  EXPECT_EQ(field(a, "TPINPUT"), "");
  EXPECT_EQ(stored(a).number("PWNO"), 0);
}

TEST_F(VoteFormsTest, AnAuditedVoteIsLockedButItsCountsAreStillChecked) {
  const auto a = applicant({{"CODE", "8103010007"}, {"PWNO", "10"}, {"PASSNO", "6"},
                            {"FAILNO", "3"}, {"TPCHECK", "202"}});
  applicant({{"CODE", "8103010008"}});
  // Both flags start opposite to what is expected, so a script that never ran cannot pass.
  bool enabled = true, ticked = false;
  QString serial;
  onNavigator([&](VoteNavigator& n) {
    // Boxes 0 and 3 are the first and the last of the four counts.
    enabled = n.countBox(0).isEnabled() || n.countBox(3).isEnabled();
    ticked = child<ui::TickEditor>(&n, "AUDITED")->isChecked();
    // The stored 6 + 3 does not make 10, so this step and the quit below are each refused with a
    // message.
    click(&n, "cmdNext");
    serial = box(&n, "SERIALNO");
    click(&n, "cmdQuit");
  });
  auto f = open("INPUT");
  confirm(*f);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(ticked);
  EXPECT_EQ(serial, "1") << "the audited applicant keeps the operator on it";
  EXPECT_EQ(interaction.texts().size(), 2);
  EXPECT_EQ(field(a, "TPINPUT"), "");
}

TEST_F(VoteFormsTest, TheAuditShowsTheVerdictAndTogglesTheMark) {
  const auto a = applicant({{"CODE", "8103010007"}, {"PWNO", "9"}, {"PASSNO", "6"},
                            {"FAILNO", "3"}, {"TPRESULT", "1"}});
  // Without counts or a result, this applicant shows an empty verdict, where a missing review
  // conclusion shows 无.
  const auto b = applicant({{"CODE", "8103010008"}});
  QStringList shown;
  onNavigator([&](VoteNavigator& n) {
    for (const char* count : {"PWNO", "PASSNO", "FAILNO", "NONENO"})
      EXPECT_FALSE(child<QLineEdit>(&n, count)->isEnabled()) << count;
    shown << box(&n, "TPRESULT") << box(&n, "PGRESULT") << box(&n, "NONENO")
          << n.auditButton()->text();
    click(&n, "cmdCheck");
    shown << n.auditButton()->text();
    EXPECT_TRUE(child<ui::TickEditor>(&n, "AUDITED")->isChecked());
    click(&n, "cmdNext");
    shown << box(&n, "TPRESULT") << n.auditButton()->text();
    // The first click sets the mark and the second removes it, so this applicant ends without one
    // while the first keeps "101".
    click(&n, "cmdCheck");
    click(&n, "cmdCheck");
    shown << n.auditButton()->text();
    click(&n, "cmdQuit");
  });
  auto f = open("CHECK");
  EXPECT_EQ(f->windowTitle(), QStringLiteral("评审人员选择条件(投票结果审核)"));
  confirm(*f);
  ASSERT_EQ(opened, QStringList{QStringLiteral("PSCHECK|评审结果审核")});
  // Four texts for the first applicant, the button after its audit, two texts for the second
  // applicant, and the button after the double click. The button names what a click would do next,
  // so 消除审核 stands for an audited vote.
  EXPECT_EQ(shown, (QStringList{QStringLiteral("通\u3000过"), kNone, "",
                                QStringLiteral("审核确认"), QStringLiteral("消除审核"), "",
                                QStringLiteral("审核确认"), QStringLiteral("审核确认")}));
  EXPECT_EQ(field(a, "TPCHECK"), "101");
  EXPECT_EQ(field(b, "TPCHECK"), "");
  EXPECT_EQ(field(a, "TPRESULT"), "1");
}

TEST_F(VoteFormsTest, TheBallotPrintsTheNumberedApplicantsInRecordOrder) {
  // Stored before 0001 on purpose, so that record order and number order differ.
  applicant({{"CODE", "8103010009"}, {"NAME", "赵"}, {"PGRESULT", "2"}, {"DBRESULT", "2019"}});
  applicant({{"CODE", ""}, {"NAME", "钱"}});
  applicant({{"CODE", "8103010001"}, {"NAME", "孙"}, {"PGRESULT", "1"}, {"DBRESULT", "F"}});
  // Numbered, but in group 302, so it stays off the ballot of the chosen committee.
  applicant({{"CODE", "8103020003"}, {"NAME", "李"}, {"SPECGRP", "302"}});
  const auto printer = pdfPrinter("ps.pdf");
  auto f = open("PRINT");
  // Set before confirm(), because confirming in this mode prints at once.
  f->setPrinter(printer.get());
  confirm(*f);
  EXPECT_TRUE(interaction.messages().empty()) << interaction.texts().join("\n").toStdString();
  EXPECT_EQ(interaction.printDialogs(), 1);
  const auto rows = records(print(ResultLists::kVoteBallot));
  // ASSERT guards the indexing of both rows that follows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text("BAGNO"), "0009");
  EXPECT_EQ(rows[0].text("DBRESULT"), "2019合格");
  EXPECT_EQ(rows[1].text("BAGNO"), "0001");
  EXPECT_EQ(rows[1].text("PGRESULT"), "通过");
  const QString pdf = printed("ps.pdf");
  EXPECT_TRUE(pdf.contains(QStringLiteral("评审投票表"))) << pdf.toStdString();
  const int zhao = pdf.indexOf(QStringLiteral("赵")), sun = pdf.indexOf(QStringLiteral("孙"));
  // indexOf() gives -1 for a missing name. This line rules that out for 赵, and the next one does
  // so for 孙 as well, since it must lie further on.
  EXPECT_GE(zhao, 0);
  EXPECT_GT(sun, zhao) << "record order, not bag number";
  EXPECT_FALSE(pdf.contains(QStringLiteral("钱")));
  EXPECT_FALSE(pdf.contains(QStringLiteral("李")));
  // This is the review "2" of 赵, while 不合格 below is the ability test "F" of 孙.
  EXPECT_TRUE(pdf.contains(QStringLiteral("未通过")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("2019合格")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("不合格")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("工程技术初级评委会")));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：2 人"))) << pdf.toStdString();
}

}  // namespace
}  // namespace lanshan::evaluation
