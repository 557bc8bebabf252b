/*
 * Checks the text viewer Tjshow, which is built from a context, a text and a title. Together the
 * tests hold it to showing the text, refusing edits, turning carriage returns into line breaks and
 * starting with the focus on its quit button. They find the widgets by object name, so content,
 * note and quit must keep those names.
 */
#include "applicants/tjshow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "applicants/picker_test_fixture.h"

using namespace lanshan;
using applicants::Tjshow;

namespace {

class TjshowTest : public applicants::PickerTest<> {};

const QString kPolicy =
    "一、基本条件\n  遵守国家法律法规。\n二、学历资历\n  大学本科毕业，从事专业技术工作5年以上。";

TEST_F(TjshowTest, ShowsTheTextUnchangedUnderItsTitle) {
  Tjshow viewer(ctx, kPolicy, "政策查询");
  viewer.show();
  EXPECT_EQ(viewer.objectName(), "TJSHOW");
  EXPECT_EQ(viewer.windowTitle(), "政策查询");
  auto* content = viewer.findChild<QPlainTextEdit*>("content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->toPlainText(), kPolicy);
  EXPECT_EQ(content->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(viewer.findChild<QLabel*>("note")->text(),
            " 注：用若文本框内出现奇怪字符，可用鼠标点击文本框或其右侧竖条。");
}

TEST_F(TjshowTest, CannotBeEdited) {
  Tjshow viewer(ctx, kPolicy, "政策查询");
  viewer.show();
  auto* content = viewer.findChild<QPlainTextEdit*>("content");
  EXPECT_TRUE(content->isReadOnly());
  content->setFocus();
  QTest::keyClicks(content, "abc");
  QTest::keyClick(content, Qt::Key_Backspace);
  EXPECT_EQ(content->toPlainText(), kPolicy);
}

TEST_F(TjshowTest, ShowsCarriageReturnLinesAsLines) {
  // A pair \r\n counts as one break and a lone \r as one too, so the three lines come out without
  // an empty line between them.
  Tjshow viewer(ctx, "第一行\r\n第二行\r第三行", "政策查询");
  EXPECT_EQ(viewer.findChild<QPlainTextEdit*>("content")->toPlainText(), "第一行\n第二行\n第三行");
}

TEST_F(TjshowTest, QuitHasTheFocusAndClosesTheViewer) {
  Tjshow viewer(ctx, kPolicy, "政策查询");
  viewer.show();
  auto* quit = viewer.findChild<QPushButton*>("quit");
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->text(), "退   出");
  // focusWidget gives the child that has the focus inside the viewer, even when the window itself
  // is not active.
  EXPECT_EQ(viewer.focusWidget(), quit);
  QTest::mouseClick(quit, Qt::LeftButton);
  EXPECT_FALSE(viewer.isVisible());
}

}  // namespace
