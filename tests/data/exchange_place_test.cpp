/*
 * Checks the exact texts given for two exchange places and for a row that pairs an applicant's
 * name with an ID. Each case sets an input against a literal, so a changed blank, full stop or
 * full-width character fails the test.
 */
#include "data/exchange_place.h"

#include <gtest/gtest.h>

#include "data/selection_rows.h"

namespace lanshan::data {
namespace {

TEST(ExchangePlaces, FoldersAndPhrases) {
  const FolderSettings folders;
  EXPECT_EQ(ExchangePlaces::folder(ExchangePlace::DriveA, folders), "A:\\");
  EXPECT_EQ(ExchangePlaces::folder(ExchangePlace::Email, folders), ".\\EMAIL\\");
  struct Case {
    PlacePhrase use;
    const char* a;
    const char* email;
  };
  for (const Case& c : {Case{PlacePhrase::Question, "软盘A:\\内", "本系统所在目录下EMAIL文件夹内"},
                        Case{PlacePhrase::EndMessage, "软盘A:\\内。", "本系统所在目录下EMAIL文件夹内。"},
                        Case{PlacePhrase::UploadEndMessage, "软盘A:\\内。",
                             "本系统所在目录下的EMAIL文件夹内。"},
                        Case{PlacePhrase::DistributionEnd, " A:\\盘。",
                             "本系统所在目录下的 EMAIL\\ 文件夹内！"}}) {
    EXPECT_EQ(ExchangePlaces::phrase(ExchangePlace::DriveA, c.use), c.a);
    EXPECT_EQ(ExchangePlaces::phrase(ExchangePlace::Email, c.use), c.email);
  }
}

TEST(SelectionRows, NamesAreFilledByGbkBytes) {
  struct Case {
    const char* name;
    const char* row;
  };
  // Names are trimmed, then filled with full-width blanks of two GBK bytes each while they stay
  // within 8 bytes; two plain blanks follow. 李 has 2 bytes and takes three, while Ann has 3 and
  // takes two, ending at 7 because a third would reach 9.
  for (const Case& c : {Case{"李", "李　　　  110101198507150031"},
                        Case{" 张三 ", "张三　　  110101198507150031"},
                        Case{"欧阳修", "欧阳修　  110101198507150031"},
                        Case{"司马相如", "司马相如  110101198507150031"},
                        Case{"Ann", "Ann　　  110101198507150031"}})
    EXPECT_EQ(SelectionRows::applicant(c.name, "110101198507150031"), c.row) << c.name;
  EXPECT_EQ(SelectionRows::applicant("张三", "110101850715003"), "张三　　  110101850715003   ")
      << "a 15-character ID filled to 18";
}

}  // namespace
}  // namespace lanshan::data
