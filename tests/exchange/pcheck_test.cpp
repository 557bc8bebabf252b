// PCHECK on the screen: the record shown read only with its counters and
// verdict, "接收", "拒绝" and "退出", the end with its message and the
// printed receipt list, the reprint after a cancelled print, and the two
// roads of an applicant: a basic unit's file at a department, a
// department's file at its district with numbering.
#include "exchange/pcheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "exchange/receipt_bars.h"
#include "exchange/receipt_fixture.h"
#include "support/form_driver.h"

namespace lanshan::exchange {
namespace {

using testing::Change;

// Joins the receipt fixture's installation and its recorded messages with the form driver's
// look-up of widgets by object name. What is printed goes into a PDF, so a test can read the list
// back as text through printed().
class PcheckTest : public testing::ReceiptTest, protected lanshan::testing::FormDriver {
 protected:
  // One printer serves every form of a test and the reprint as well; listPrinted() looks for the
  // file of this same name.
  PcheckTest() { printer = pdfPrinter("list.pdf"); }

  // Returns the form shown and ready for clicks, or unshown when its file could not be loaded, so
  // that a test can look at loaded() and run() itself.
  std::unique_ptr<Pcheck> opened(const std::filesystem::path& file,
                                 const std::string& sender = "NONE") {
    auto form = std::make_unique<Pcheck>(ctx, sender, file);
    // A fixed year keeps the verdicts from changing with the calendar. It is set before show(), as
    // is the printer.
    form->audit().setCurrentYear(2026);
    form->setPrinter(printer.get());
    if (form->loaded()) {
      form->show();
      QApplication::processEvents();
    }
    return form;
  }
  QString label(QWidget* form, const char* name) { return child<QLabel>(form, name)->text(); }
  QString box(QWidget* form, const char* name) { return child<QLineEdit>(form, name)->text(); }
  QPushButton* button(QWidget* form, const char* name) { return child<QPushButton>(form, name); }
  // The click goes through Qt's event handling, so a disabled button does not react to it, as on
  // the screen. Pending events are processed before returning, so that the assertions after it see
  // the updated labels.
  void click(QWidget* form, const char* name) {
    QTest::mouseClick(button(form, name), Qt::LeftButton);
    QApplication::processEvents();
  }
  bool listPrinted() { return std::filesystem::exists(inst.root() / "list.pdf"); }
  // The form the runner opens modally, shown as opened() shows one.
  Pcheck& shownByRunner(QDialog& d) {
    // Unchecked cast: it holds only because the tests that use it install runModal just for
    // auditReceivedFile(), whose dialog is a Pcheck.
    auto& f = static_cast<Pcheck&>(d);
    f.audit().setCurrentYear(2026);
    f.setPrinter(printer.get());
    f.show();
    QApplication::processEvents();
    return f;
  }

  // Owned here and lent to the forms as a plain pointer. The forms are locals of the test bodies,
  // so they are gone before the printer is.
  std::unique_ptr<QPrinter> printer;
};

TEST_F(PcheckTest, ShowsTheFirstRecordReadOnlyWithItsVerdict) {
  // One entry makes one record: nullptr leaves the fixture's valid applicant as it is, a Change
  // edits it. Two entries give the "1/2" below and the IDs idOf(1) and idOf(2).
  const auto file = received("PER000.DBF", {nullptr, nullptr});
  auto form = opened(file);
  ASSERT_TRUE(form->isVisible());
  EXPECT_EQ(form->objectName(), "PCHECK");
  EXPECT_EQ(form->windowTitle(), QStringLiteral("申报人员数据审核"));
  // The menu's switches are recorded in order: one false on opening, and a true joins it when the
  // form closes at the end of the audit.
  EXPECT_EQ(menu, std::vector<bool>{false});
  EXPECT_EQ(box(form.get(), "NAME"), QStringLiteral("张三"));
  EXPECT_EQ(box(form.get(), "ID"), QString::fromStdString(testing::idOf(1)));
  EXPECT_EQ(child<QComboBox>(form.get(), "SPECGRP")->currentText(),
            QStringLiteral("工程技术初级评委会"));
  EXPECT_EQ(label(form.get(), "PROGRESS"), "1/2");
  EXPECT_EQ(label(form.get(), "VERDICT"), QStringLiteral("通　过"));
  EXPECT_EQ(label(form.get(), "RECEIVED"), "0");
  EXPECT_TRUE(button(form.get(), "cmdAccept")->isEnabled());
  // Goes through all children instead of a list of names, so an input field added to the form
  // later is held to the same rule.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) {
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    }
  }
  EXPECT_TRUE(interaction.messages().empty());
}

TEST_F(PcheckTest, FailedChecksAreShownTogetherInMessshow) {
  // Two faults in one record must give a single message, its lines joined by a newline in the
  // order of the checks, not one message for each fault.
  const auto file = received("PER000.DBF", {[](table::Record& r) {
                                              r.setText("NAME", "");
                                              r.setText("OWNER", "99");
                                            },
                                            nullptr});
  auto form = opened(file);
  ASSERT_EQ(interaction.messages().size(), 1u);
  const auto& shown = interaction.messages()[0];
  EXPECT_TRUE(shown.messshow);
  EXPECT_EQ(shown.title, QStringLiteral("系统信息"));
  EXPECT_EQ(shown.text, QStringLiteral("申报人员姓名没有输入，系统拒绝接收！\n"
                                       "申报人员所属的单位性质不正确，系统拒绝接收！"));
  EXPECT_EQ(label(form.get(), "VERDICT"), QStringLiteral("未通过"));
  EXPECT_FALSE(button(form.get(), "cmdAccept")->isEnabled());
}

// A record whose bytes cannot be received does not keep the audit from
// opening: it is shown with what is wrong and can only be refused.
TEST_F(PcheckTest, AMalformedRecordIsShownAndCanOnlyBeRefused) {
  // setRaw() stores the bytes as given, which puts letters into a field that has to hold a number.
  const auto file = received("PER000.DBF", {[](table::Record& r) { r.setRaw("DAGE", "ab"); },
                                            nullptr});
  auto form = opened(file);
  ASSERT_TRUE(form->isVisible());
  ASSERT_EQ(interaction.messages().size(), 1u);
  const auto& shown = interaction.messages()[0];
  EXPECT_TRUE(shown.messshow);
  EXPECT_EQ(shown.text,
            QStringLiteral("接收的数据文件“PER000.DBF”第1条记录的字段DAGE不是数值，不能接收！"));
  EXPECT_EQ(box(form.get(), "NAME"), QStringLiteral("张三")) << "the readable fields are shown";
  EXPECT_EQ(label(form.get(), "VERDICT"), QStringLiteral("未通过"));
  EXPECT_FALSE(button(form.get(), "cmdAccept")->isEnabled());
  // Refusing must still lead on to the next record, which is judged by itself: it passes, and
  // after "接收" it is the only one stored.
  click(form.get(), "cmdRefuse");
  EXPECT_EQ(label(form.get(), "PROGRESS"), "2/2");
  EXPECT_EQ(label(form.get(), "VERDICT"), QStringLiteral("通　过"));
  click(form.get(), "cmdAccept");
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0].text("ID"), testing::idOf(2));
}

TEST_F(PcheckTest, FirstRecordNeedingATestWithoutSecondEducationIsNotEligible) {
  // Both records get the same change, so their different verdicts below come from the place in the
  // file and not from the data.
  const Change untested = [](table::Record& r) { r.setText("NOEDUC", "02"); };
  const auto file = received("PER000.DBF", {untested, untested});
  auto form = opened(file);
  EXPECT_EQ(label(form.get(), "VERDICT"), QStringLiteral("未通过"));
  EXPECT_FALSE(button(form.get(), "cmdAccept")->isEnabled());
  click(form.get(), "cmdRefuse");
  EXPECT_EQ(label(form.get(), "PROGRESS"), "2/2");
  EXPECT_EQ(label(form.get(), "VERDICT"), QStringLiteral("通　过"));
}

TEST_F(PcheckTest, RefuseWritesNothingAndShowsTheNext) {
  const auto file = received("PER000.DBF", {nullptr, nullptr});
  auto form = opened(file);
  click(form.get(), "cmdRefuse");
  // PROGRESS gives the number of the record on show, not of those done: after one refusal of two
  // it already reads "2/2".
  EXPECT_EQ(label(form.get(), "PROGRESS"), "2/2");
  EXPECT_EQ(box(form.get(), "ID"), QString::fromStdString(testing::idOf(2)));
  EXPECT_TRUE(stored().empty());
}

TEST_F(PcheckTest, IdAlreadyHeldIsRefusedAndTheRecordStays) {
  receipt("", false);  // the applicant of record 1, entered here
  const auto file = received("PER000.DBF", {nullptr, nullptr});
  auto form = opened(file);
  // The ID already held comes to light only when the record is accepted. The form then stays on
  // this record with "接收" disabled, which leaves refusing or quitting.
  click(form.get(), "cmdAccept");
  ASSERT_NE(interaction.lastMessage(), nullptr);
  EXPECT_EQ(interaction.lastMessage()->text, QStringLiteral("系统发现该身份证号已存在，系统拒绝接收！"));
  EXPECT_EQ(interaction.lastMessage()->title, QStringLiteral("系统提示"));
  EXPECT_FALSE(button(form.get(), "cmdAccept")->isEnabled());
  EXPECT_EQ(label(form.get(), "PROGRESS"), "1/2");
  EXPECT_EQ(label(form.get(), "RECEIVED"), "0");
  // The one row is the receipt made at the start of the test; the refused record added none.
  EXPECT_EQ(stored().size(), 1u);
  click(form.get(), "cmdRefuse");
  // The block belongs to the record, not to the audit: the next record enables "接收" again.
  EXPECT_TRUE(button(form.get(), "cmdAccept")->isEnabled());
  EXPECT_EQ(label(form.get(), "PROGRESS"), "2/2");
}

TEST_F(PcheckTest, TheEndTellsTheCountAndPrintsTheList) {
  const auto file = received("PER000.DBF", {nullptr, nullptr});
  auto form = opened(file);
  click(form.get(), "cmdAccept");
  EXPECT_EQ(label(form.get(), "RECEIVED"), "1");
  // The last record ends the audit even when it is refused. The form closes, the count is told,
  // and the list is printed because one receipt was made before.
  click(form.get(), "cmdRefuse");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(menu, (std::vector<bool>{false, true}));
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].text,
            QStringLiteral("数据汇总完毕！\n\n本次接收总人数：1"));
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_EQ(interaction.printDialogs(), 1);
  const QString pdf = printed("list.pdf");
  EXPECT_TRUE(pdf.contains(QString::fromStdString(testing::idOf(1)))) << pdf.toStdString();
  // The refused applicant must not be on the list, whose total of 1 agrees with the RECEIVED
  // counter.
  EXPECT_FALSE(pdf.contains(QString::fromStdString(testing::idOf(2))));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：1 人"))) << pdf.toStdString();
  EXPECT_TRUE(*stored().at(0).logical("PRINTID"));
}

TEST_F(PcheckTest, NothingReceivedPrintsNothingAndKeepsTheLastList) {
  receipt("7", false);
  // Puts the earlier receipt into the list, so there is an old list that the audit could spoil.
  ReceiptList(inst.places(), state).fill();
  const auto file = received("PER000.DBF", {nullptr});
  auto form = opened(file);
  click(form.get(), "cmdRefuse");
  EXPECT_EQ(interaction.lastMessage()->text,
            QStringLiteral("数据汇总完毕！\n\n本次接收总人数：0"));
  EXPECT_EQ(interaction.printDialogs(), 0);
  // Still the row from fill() above: an audit that received nothing must not rebuild the list, or
  // the last one could no longer be reprinted.
  EXPECT_EQ(records(list()).size(), 1u);
}

TEST_F(PcheckTest, QuitLeavesAtOnceAndTheReceiptsWaitForTheNextList) {
  const auto first = received("PER000.DBF", {nullptr, nullptr});
  {
    auto form = opened(first);
    click(form.get(), "cmdAccept");
    // Quitting skips the whole end of the audit: no count, no print dialog, and PRINTID stays
    // false, which is what lets the next list pick the receipt up.
    click(form.get(), "cmdQuit");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(interaction.messages().empty());
    EXPECT_EQ(interaction.printDialogs(), 0);
    EXPECT_FALSE(*stored().at(0).logical("PRINTID"));
  }
  const auto second = received("PER000.DBF", {[](table::Record& r) {
    // Needs an ID of its own: idOf(1) is held since the first audit and would be refused as a
    // duplicate.
    r.setText("ID", testing::idOf(9));
  }});
  auto form = opened(second);
  click(form.get(), "cmdAccept");
  EXPECT_EQ(interaction.printDialogs(), 1);
  EXPECT_EQ(records(list()).size(), 2u) << "the earlier audit's receipt with this one's";
}

TEST_F(PcheckTest, CancelledPrintIsRecoveredByTheReprint) {
  const auto file = received("PER000.DBF", {nullptr, nullptr});
  // Makes the print dialog answer as if the operator had cancelled it.
  interaction.confirmPrinting(false);
  {
    auto form = opened(file);
    click(form.get(), "cmdAccept");
    click(form.get(), "cmdAccept");
  }
  EXPECT_EQ(interaction.printDialogs(), 1);
  EXPECT_FALSE(listPrinted());
  // The mark is set although nothing was printed, so a later list will not gather these receipts
  // again. They can be recovered only from the list table itself.
  for (const auto& r : stored()) EXPECT_TRUE(*r.logical("PRINTID")) << "marked before printing";

  interaction.confirmPrinting(true);
  // Prints the list as it was last filled. It cannot go by PRINTID, since both receipts are
  // already marked.
  reprintReceipts(ctx, nullptr, printer.get());
  const QString pdf = printed("list.pdf");
  EXPECT_TRUE(pdf.contains(QString::fromStdString(testing::idOf(1)))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QString::fromStdString(testing::idOf(2))));
  EXPECT_TRUE(pdf.contains(QStringLiteral("合计：2 人")));
  EXPECT_EQ(records(list()).size(), 2u) << "the reprint changes nothing";
}

// An operator without a list (right 2 alone) whose installation lacks the
// template too: told so, nothing printed, the receipts left unprinted for
// a later list.
TEST_F(PcheckTest, WithoutListAndTemplateTheReceiptsWaitUnprinted) {
  std::filesystem::remove(inst.path(".\\TEMP\\000.DBF"));
  const auto file = received("PER000.DBF", {nullptr});
  auto form = opened(file);
  click(form.get(), "cmdAccept");
  ASSERT_EQ(interaction.messages().size(), 2u);
  EXPECT_EQ(interaction.messages()[1].text, QString::fromUtf8(ReceiptListFill::kNoTemplateMessage));
  EXPECT_EQ(interaction.printDialogs(), 0);
  // Must stay false when no list could be made; a receipt marked here would be missing from the
  // later list.
  EXPECT_FALSE(*stored().at(0).logical("PRINTID"));
  EXPECT_FALSE(std::filesystem::exists(list()));
}

TEST_F(PcheckTest, FileInUseElsewhereIsToldAndTheAuditDoesNotOpen) {
  const auto file = received("PER000.DBF", {nullptr});
  // Keeps the received file open for the whole test. The variable has to outlive opened(), or the
  // file would be free again and the form would load.
  const auto held = table::Table::open(file);
  auto form = opened(file);
  EXPECT_FALSE(form->loaded());
  // run() on a form that did not load returns Rejected at once, and the menu is never switched.
  EXPECT_EQ(form->run(), QDialog::Rejected);
  ASSERT_EQ(interaction.messages().size(), 1u);
  EXPECT_EQ(interaction.messages()[0].title, QStringLiteral("系统信息"));
  EXPECT_TRUE(menu.empty());
}

TEST_F(PcheckTest, ShowsThePhotoWhenThereIsOne) {
  const auto file = received("PER000.DBF", {nullptr});
  QPixmap picture(36, 44);
  // A new QPixmap has undefined contents, so it is filled before it is saved.
  picture.fill(Qt::red);
  // The photo is found by its name: the ID followed directly by the applicant's name, in the photo
  // folder under EMAIL.
  const auto photo =
      inst.path(".\\EMAIL\\照片库\\") / (testing::idOf(1) + "张三.JPG");
  // Stops the test here if the JPG cannot be written, since the look at PHOTO would then say
  // nothing about the form.
  ASSERT_TRUE(picture.save(QString::fromStdString(photo.string()), "JPG"));
  auto form = opened(file);
  EXPECT_FALSE(child<QLabel>(form.get(), "PHOTO")->pixmap().isNull());
}

// A department (810003) receives a basic unit's file record by record:
// nobody is numbered, each receipt is of "E  ".
TEST_F(PcheckTest, DepartmentReceivesABasicUnitsFile) {
  state.mycompcode = "810003";
  // The last argument is where the committee's counter starts; it has to be 0 still at the end,
  // although the second record applies to this committee.
  committee("401", "西郊区工程技术初评会", "301", 0);
  const auto file = received("PER000.DBF", {nullptr, [](table::Record& r) {
                                              r.setText("SPECGRP", "401");
                                            }, nullptr});
  // Stands in for the modal loop: the test drives the form and returns its result. All records
  // must be dealt with inside, because auditReceivedFile() goes on as soon as this returns. The
  // third click ends the audit and prints.
  ctx.forms().runModal = [&](QDialog& d) {
    auto& f = shownByRunner(d);
    click(&f, "cmdAccept");
    click(&f, "cmdAccept");
    click(&f, "cmdAccept");
    return f.result();
  };
  auditReceivedFile(ctx, "NONE", file, nullptr);
  const auto all = stored();
  ASSERT_EQ(all.size(), 3u);
  for (const auto& r : all) {
    // raw() compares the field with its two trailing blanks.
    EXPECT_EQ(r.raw("SUBCOMP"), "E  ");
    EXPECT_EQ(r.text("CODE"), "");
    EXPECT_EQ(r.text("USERID"), "7");
  }
  EXPECT_EQ(counter("401"), 0);
  EXPECT_TRUE(printed("list.pdf").contains(QStringLiteral("合计：3 人")));
}

// The district (810) receives its department's file: the applicants of its
// own initial committee are numbered, the list names the department.
TEST_F(PcheckTest, DistrictReceivesADepartmentsFileWithNumbering) {
  department("810003", "西郊区建设局");
  committee("401", "西郊区工程技术初评会", "301", 7);
  const Change ofCommittee = [](table::Record& r) { r.setText("SPECGRP", "401"); };
  // Records 1 and 3 apply to the district's own committee, the middle one keeps the fixture's
  // committee.
  const auto file = received("P810003.DBF", {ofCommittee, nullptr, ofCommittee});
  ctx.forms().runModal = [&](QDialog& d) {
    auto& f = shownByRunner(d);
    EXPECT_EQ(child<QComboBox>(&f, "SPECGRP")->currentText(),
              QStringLiteral("西郊区工程技术初评会"));
    for (int i = 0; i < 3; ++i) click(&f, "cmdAccept");
    return f.result();
  };
  auditReceivedFile(ctx, "810003", file, nullptr);
  std::vector<std::string> codes;
  for (const auto& r : stored()) codes.push_back(r.text("CODE"));
  // The number ends in the committee's next count: from 7 the first gets 0008 and the third 0009.
  // The middle record gets none and uses none up, so the counter stops at 9.
  EXPECT_EQ(codes, (std::vector<std::string>{"0034010008", "", "0034010009"}));
  EXPECT_EQ(counter("401"), 9);
  const QString pdf = printed("list.pdf");
  // The department's name belongs to the sender code 810003 given to auditReceivedFile(), as
  // registered by department() above.
  EXPECT_TRUE(pdf.contains(QStringLiteral("报送部门：西郊区建设局"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains("0034010009"));
  // Counts all three receipts, the one without a number included.
  EXPECT_TRUE(pdf.contains(QStringLiteral("初级：3 人")));
}

}  // namespace
}  // namespace lanshan::exchange
