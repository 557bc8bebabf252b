/*
 * Checks how a series name is broken into a printed heading of one or two lines. Widths count a
 * Chinese character as two bytes, and each of two lines takes up to six.
 */
#include "poststructure/series_heading.h"

#include <gtest/gtest.h>

namespace lanshan::poststructure {
namespace {

struct HeadingCase {
  const char* name;
  const char* series;
  const char* heading;
};

class Headings : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(Headings, SetByTheirBytes) {
  EXPECT_EQ(SeriesHeading::text(GetParam().series), GetParam().heading);
}

// Five characters make ten bytes: three fill the first line and the last two are spread with two
// spaces to the same six. Eight characters make sixteen bytes, so the last two are dropped.
INSTANTIATE_TEST_SUITE_P(
    Names, Headings,
    ::testing::Values(HeadingCase{"FourCharactersOnOneLine", "工程技术", "工程技术"},
                      HeadingCase{"TenBytesSpacedOut", "文物博物馆", "文物博\n物  馆"},
                      HeadingCase{"TwelveBytes", "技工学校教师", "技工学\n校教师"},
                      HeadingCase{"LongerIsCutAtTwelve", "中等专业学校教师", "中等专\n业学校"},
                      HeadingCase{"Ascii", "Engineering", "Engine\nering"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::poststructure
