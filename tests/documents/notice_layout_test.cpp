// Layout of notices on pages of 22 body lines: which page table a notice
// goes to, where the title and the body begin, where the signature lands on
// a short last page, and the footer.
#include "documents/notice_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/notice_text.h"

namespace lanshan::documents {
namespace {

using Lines = std::vector<std::string>;
const std::string kBlank = NoticeText::spaces(1);

// A notice of `body` body lines after the addressee, with one or two
// authority lines; a long subject makes two title lines.
Lines notice(int body, int authorities = 1, bool longSubject = false) {
  Lines d = {"NUMBER", longSubject ? "关于欧阳小明等一百一十一人初级职务" : "关于李明初级职务",
             "任职资格的通知", "ADDRESSEE"};
  for (int i = 1; i <= body; ++i) d.push_back("B" + std::to_string(i));
  for (int a = 1; a <= authorities; ++a) d.push_back("AUTH" + std::to_string(a));
  d.push_back("DATE");
  d.push_back("ISSUE");
  return d;
}

// Body lines for a given n + t (n being the number of lines plus one).
int bodyFor(int nPlusT, int authorities = 1, int t = 1) { return nPlusT - t - 1 - 6 - authorities; }

int fieldOf(const NoticePage& page, const std::string& value) {
  for (int f = 1; f <= NoticePage::kFields; ++f)
    if (page.zd(f) == value) return f;
  return 0;
}

void expectFooter(const NoticePage& page, NoticeKind kind) {
  EXPECT_EQ(page.zd(28), "主题词：" + NoticeText::spaces(6));
  EXPECT_EQ(NoticeText::width(page.zd(29)), 68u);
  EXPECT_EQ(page.zd(31), "      ISSUE");
  EXPECT_EQ(page.zd(32), NoticeText::spaces(11) + " 共印４份    ");
  const std::string zd30 = kind == NoticeKind::Evaluation   ? NoticeText::spaces(32)
                           : kind == NoticeKind::Assessment ? NoticeText::spaces(1) + "青禾市职改办" +
                                                                  NoticeText::spaces(25)
                                                            : NoticeText::spaces(26);
  EXPECT_EQ(page.zd(30), zd30);
}

void expectNoFooter(const NoticePage& page) {
  for (int f = 28; f <= 32; ++f) EXPECT_EQ(page.zd(f), "") << "ZD" << f;
}

// Every body line of the notice stands on a page exactly once, in order.
void expectEveryLineOnce(const NoticeLayout& layout, const Lines& d) {
  std::vector<std::string> seen;
  for (const auto& page : layout.pages)
    for (int f = 1; f <= 24; ++f)
      if (page.zd(f) != kBlank && page.zd(f) != "NUMBER") seen.push_back(page.zd(f));
  const Lines expected(d.begin() + 3, d.end() - 1);
  EXPECT_EQ(seen, expected);
}

TEST(NoticeLayout, FourteenLinesGoOnOnePageWithItsFooter) {
  const Lines d = notice(bodyFor(14));
  const auto layout = NoticeLayout::of(d, 1, NoticeKind::Evaluation);
  EXPECT_TRUE(layout.onePage);
  ASSERT_EQ(layout.pages.size(), 1u);
  const NoticePage& p = layout.pages[0];
  EXPECT_EQ(p.zd(6), "NUMBER");
  EXPECT_EQ(p.zd(26), "关于李明初级职务任职资格的通知");
  EXPECT_EQ(p.zd(27), kBlank);
  EXPECT_EQ(p.zd(11), "ADDRESSEE");
  EXPECT_EQ(p.zd(17), kBlank);
  EXPECT_EQ(p.zd(18), kBlank);
  EXPECT_EQ(p.zd(19), "AUTH1");
  EXPECT_EQ(p.zd(20), "DATE");
  for (int f : {1, 2, 3, 4, 5, 7, 8, 9, 10, 21, 22, 23, 24, 25}) EXPECT_EQ(p.zd(f), kBlank) << f;
  expectFooter(p, NoticeKind::Evaluation);
  expectEveryLineOnce(layout, d);
}

TEST(NoticeLayout, FifteenLinesAreTwoSidedWithAFooterPage) {
  const Lines d = notice(bodyFor(15));
  const auto layout = NoticeLayout::of(d, 1, NoticeKind::Assessment);
  EXPECT_FALSE(layout.onePage);
  ASSERT_EQ(layout.pages.size(), 2u);
  EXPECT_EQ(layout.pages[0].zd(21), "DATE");
  expectNoFooter(layout.pages[0]);
  for (int f = 1; f <= 27; ++f) EXPECT_EQ(layout.pages[1].zd(f), kBlank);
  expectFooter(layout.pages[1], NoticeKind::Assessment);
  expectEveryLineOnce(layout, d);
}

TEST(NoticeLayout, SubjectOf42BytesIsOneTitleLineAnd43AreTwo) {
  // "关于" + name + "初级职务" and "任职资格的通知" (14 bytes).
  Lines d42 = notice(3);
  d42[1] = "关于欧阳小明等一百零一人";  // 24 bytes + 4 of the level words
  d42[1] += "初级";
  Lines d43 = d42;
  d43[1] += "X";
  ASSERT_EQ(NoticeText::width(d42[1] + d42[2]), 42u);
  auto one = NoticeLayout::of(d42, 1, NoticeKind::Evaluation).pages.at(0);
  EXPECT_EQ(one.zd(26), d42[1] + d42[2]);
  EXPECT_EQ(one.zd(27), kBlank);
  EXPECT_EQ(one.zd(11), "ADDRESSEE");
  auto two = NoticeLayout::of(d43, 1, NoticeKind::Evaluation).pages.at(0);
  EXPECT_EQ(two.zd(26), d43[1]);
  EXPECT_EQ(two.zd(27), d43[2]);
  EXPECT_EQ(two.zd(12), "ADDRESSEE");
  EXPECT_EQ(two.zd(11), kBlank);
}

TEST(NoticeLayout, TwentyLinesModTwentyTwoAreRaisedWithOneBlankLine) {
  const Lines d = notice(bodyFor(20));
  const auto layout = NoticeLayout::of(d, 1, NoticeKind::Recognition);
  ASSERT_EQ(layout.pages.size(), 2u);
  const NoticePage& p = layout.pages[0];
  EXPECT_EQ(p.zd(25), "关于李明初级职务任职资格的通知");
  EXPECT_EQ(p.zd(26), kBlank);
  EXPECT_EQ(p.zd(10), "ADDRESSEE");
  EXPECT_EQ(p.zd(22), kBlank);
  EXPECT_EQ(p.zd(21), "B" + std::to_string(bodyFor(20)));
  EXPECT_EQ(p.zd(23), "AUTH1");
  EXPECT_EQ(p.zd(24), "DATE");
  expectFooter(layout.pages[1], NoticeKind::Recognition);
  expectEveryLineOnce(layout, d);
}

TEST(NoticeLayout, DateLineOnPositions21To24GetsAFooterPage) {
  for (int p = 21; p <= 24; ++p) {
    // p = n + t + 6 (two blank lines), none of these raised.
    const int nPlusT = p - 6;
    if (nPlusT % 22 == 20) continue;
    const Lines d = notice(bodyFor(nPlusT));
    const auto layout = NoticeLayout::of(d, 1, NoticeKind::Evaluation);
    ASSERT_EQ(layout.pages.size(), 2u) << p;
    EXPECT_EQ(layout.pages[0].zd(p), "DATE") << p;
    expectNoFooter(layout.pages[0]);
    expectFooter(layout.pages[1], NoticeKind::Evaluation);
  }
}

TEST(NoticeLayout, ShortLastPagesCarryTheirSignatureLower) {
  struct Case {
    int positions, authorityAt;
  };
  // m positions on the last page: the lines but the last two in ZD1..ZD(m-2),
  // the authority in ZD(m + 4 - INT(m / 4)) and the date under it.
  for (const Case c : {Case{14, 15}, Case{5, 8}, Case{9, 11}, Case{12, 13}}) {
    const int p = 22 + c.positions;
    const Lines d = notice(bodyFor(p - 6));
    const auto layout = NoticeLayout::of(d, 1, NoticeKind::Evaluation);
    ASSERT_EQ(layout.pages.size(), 2u) << c.positions;
    const NoticePage& last = layout.pages[1];
    EXPECT_EQ(last.zd(c.positions - 2), kBlank);
    EXPECT_EQ(last.zd(c.positions - 3), kBlank);
    EXPECT_EQ(last.zd(c.authorityAt), "AUTH1") << c.positions;
    EXPECT_EQ(last.zd(c.authorityAt + 1), "DATE") << c.positions;
    EXPECT_EQ(fieldOf(last, "B" + std::to_string(bodyFor(p - 6))), c.positions - 4);
    expectFooter(last, NoticeKind::Evaluation);
    expectEveryLineOnce(layout, d);
  }
}

TEST(NoticeLayout, TwoAuthorityLinesMovedTogetherToAShortLastPage) {
  const int p = 22 + 14;
  const Lines d = notice(bodyFor(p - 6, 2), 2);
  const auto layout = NoticeLayout::of(d, 2, NoticeKind::Recognition);
  ASSERT_EQ(layout.pages.size(), 2u);
  const NoticePage& last = layout.pages[1];
  EXPECT_EQ(last.zd(11), kBlank);
  EXPECT_EQ(last.zd(12), kBlank);  // where the first authority line stood
  EXPECT_EQ(last.zd(14), "AUTH1");
  EXPECT_EQ(last.zd(15), "AUTH2");
  EXPECT_EQ(last.zd(16), "DATE");
  expectEveryLineOnce(layout, d);
}

TEST(NoticeLayout, LastPageNeverHoldsFewerThanFivePositions) {
  for (int nPlusT = 15; nPlusT <= 90; ++nPlusT) {
    const auto layout = NoticeLayout::of(notice(bodyFor(nPlusT)), 1, NoticeKind::Evaluation);
    const NoticePage& last = layout.pages.back();
    const int at = fieldOf(last, "DATE");
    if (at) EXPECT_GE(at, 9) << nPlusT;  // 5 positions put the date in ZD9
  }
}

TEST(NoticeLayout, LongNoticesRunOverFullPages) {
  for (int nPlusT = 15; nPlusT <= 80; ++nPlusT) {
    for (int authorities : {1, 2}) {
      const Lines d = notice(bodyFor(nPlusT, authorities), authorities);
      const auto layout = NoticeLayout::of(d, authorities, NoticeKind::Evaluation);
      SCOPED_TRACE(nPlusT);
      EXPECT_FALSE(layout.onePage);
      expectEveryLineOnce(layout, d);
      for (std::size_t i = 0; i + 1 < layout.pages.size(); ++i) expectNoFooter(layout.pages[i]);
      expectFooter(layout.pages.back(), NoticeKind::Evaluation);
      // The date line always ends a page's body at or above ZD24, and its
      // authority stands directly above it.
      const NoticePage* withDate = nullptr;
      for (const auto& page : layout.pages)
        if (fieldOf(page, "DATE")) withDate = &page;
      ASSERT_NE(withDate, nullptr);
      const int at = fieldOf(*withDate, "DATE");
      EXPECT_LE(at, 24);
      EXPECT_EQ(withDate->zd(at - 1), "AUTH" + std::to_string(authorities));
      if (authorities == 2) EXPECT_EQ(withDate->zd(at - 2), "AUTH1");
    }
  }
}

TEST(NoticeLayout, ContentTextSplitsBackIntoItsLines) {
  const Lines d = notice(4);
  const std::string content = NoticeLayout::join(d);
  EXPECT_EQ(content.back(), '\n');
  EXPECT_EQ(NoticeLayout::split(content), d);
}

}  // namespace
}  // namespace lanshan::documents
