/*
 * Checks the names an upload gives its files, built from the unit code alone or, for the photo
 * folder, from the code and a time. A code is trimmed and must then be 3, 6 or 9 digits; anything
 * else yields no name from any of the functions. The level decides between the three-digit and the
 * full-code form of the person and companion files, while the photo folder takes the first three
 * digits at either level.
 */
#include "data/upload_file_names.h"

#include <gtest/gtest.h>

namespace lanshan::data {
namespace {

TEST(UploadFileNames, PersonAndCompanionFilesByUnitCode) {
  struct Case {
    const char* code;
    bool topLevel;
    const char* person;
    const char* companion;
  };
  for (const Case& c : {
           Case{"123", true, "PER123.DBF", "COMP123.DBF"},
           Case{"123000", true, "PER123.DBF", "COMP123.DBF"},
           Case{"123456", false, "P123456.DBF", "C123456.DBF"},
           Case{"123456789", false, "P123456789.DBF", "C123456789.DBF"},
           // A nine-digit code is never top-level here, "000" in 4-6 or not.
           Case{"123000789", false, "P123000789.DBF", "C123000789.DBF"},
           Case{"123000000", false, "P123000000.DBF", "C123000000.DBF"},
           Case{" 123456 ", false, "P123456.DBF", "C123456.DBF"},
       }) {
    EXPECT_EQ(UploadFileNames::isTopLevel(c.code), c.topLevel) << c.code;
    EXPECT_EQ(UploadFileNames::personFile(c.code), c.person) << c.code;
    EXPECT_EQ(UploadFileNames::companionFile(c.code), c.companion) << c.code;
    const auto folder = UploadFileNames::photoFolder(c.code, {2026, 1, 5, 9, 7, 3});
    ASSERT_TRUE(folder) << c.code;
    EXPECT_EQ(folder->substr(0, 4), "123_") << c.code;
  }
}

TEST(UploadFileNames, OnlyDigitsOfAUnitCodeLengthMakeAName) {
  // Length and digits are both needed: 1234 fails on length, 12A and 1/3 on a character. The
  // full-width １２３ takes nine bytes in UTF-8, the length of a valid code, so only the digit check
  // stops it.
  for (const char* code : {"", "12", "1234", "12345678", "1234567890", "12A", "1/3", "..1",
                           "１２３", "123 456"}) {
    EXPECT_FALSE(UploadFileNames::isUsable(code)) << code;
    EXPECT_EQ(UploadFileNames::personFile(code), std::nullopt) << code;
    EXPECT_EQ(UploadFileNames::companionFile(code), std::nullopt) << code;
    EXPECT_EQ(UploadFileNames::photoFolder(code, {2026, 1, 5, 9, 7, 3}), std::nullopt) << code;
  }
}

TEST(UploadFileNames, PhotoFolderWritesMonthAndDayWithoutLeadingZeros) {
  // Year, month and day run together as 2026, 1 and 5, but the time keeps two places each, 090703.
  // The stamp therefore varies in length and cannot be split back into a date with certainty.
  EXPECT_EQ(UploadFileNames::photoFolder("123", {2026, 1, 5, 9, 7, 3}), "123_202615090703选照片");
  EXPECT_EQ(UploadFileNames::photoFolder("810003", {2025, 12, 31, 23, 59, 59}),
            "810_20251231235959选照片");
  // 15 January and 5 November give the same digits.
  EXPECT_EQ(UploadFileNames::photoFolder("123", {2026, 1, 15, 0, 0, 0}),
            UploadFileNames::photoFolder("123", {2026, 11, 5, 0, 0, 0}));
}

}  // namespace
}  // namespace lanshan::data
