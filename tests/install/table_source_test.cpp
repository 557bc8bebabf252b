/*
 * Feeds short texts to TableSource::parse and checks the fields, rows and errors it gives back. A
 * text declares its columns in FIELD lines, then a ROWS line opens the data, one row to a line
 * with bars between the values. Single tests cover well-formed texts; the Rows and Errors suites
 * each run one test body over a table of cases. A refused text surfaces as a SourceError, whose
 * file, line and message Errors compares with the case.
 */
#include "kit/table_source.h"

#include <gtest/gtest.h>

#include "kit/source_error.h"

namespace lanshan::kit {
namespace {

using table::FieldType;

TEST(TableSource, ReadsFieldsInOrderWithTypesWidthsAndDecimals) {
  const auto s = TableSource::parse(
      "# a comment\n"
      "FIELD CODE C 2\n"
      "FIELD rate N 6 2\n"
      "FIELD F1 F 10 3\n"
      "FIELD DAY D 8\n"
      "FIELD OK L 1\n"
      "FIELD NOTE M 10\n"
      "ROWS\n",
      "T.txt");
  // ASSERT rather than EXPECT: the indexing below would run past the end of the vector if fields
  // were missing. The comment line and ROWS add no field.
  ASSERT_EQ(s.fields().size(), 6u);
  EXPECT_EQ(s.fields()[0].name, "CODE");
  EXPECT_EQ(s.fields()[0].type, FieldType::Character);
  EXPECT_EQ(s.fields()[0].length, 2);
  EXPECT_EQ(s.fields()[1].name, "RATE");  // names are stored in upper case
  EXPECT_EQ(s.fields()[1].type, FieldType::Numeric);
  EXPECT_EQ(s.fields()[1].decimals, 2);
  EXPECT_EQ(s.fields()[2].type, FieldType::Float);
  EXPECT_EQ(s.fields()[2].decimals, 3);
  EXPECT_EQ(s.fields()[3].type, FieldType::Date);
  EXPECT_EQ(s.fields()[4].type, FieldType::Logical);
  EXPECT_EQ(s.fields()[5].type, FieldType::Memo);
  // One field of type M is enough, here NOTE; the next test has none and gets false.
  EXPECT_TRUE(s.hasMemo());
  EXPECT_TRUE(s.rows().empty());
}

// ROWS may be left out once a field is declared. A text without any FIELD is refused instead, as
// the case empty_file shows.
TEST(TableSource, WithoutRowsTheTableIsEmpty) {
  const auto s = TableSource::parse("FIELD CODE C 2\n", "T.txt");
  EXPECT_EQ(s.fields().size(), 1u);
  EXPECT_TRUE(s.rows().empty());
  EXPECT_FALSE(s.hasMemo());
}

// The name becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct RowCase {
  const char* name;
  const char* row;
  std::vector<std::string> values;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RowCase. A failing case is then shown by its name instead of its raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class Rows : public ::testing::TestWithParam<RowCase> {};

TEST_P(Rows, SplitAtBarsAndResolveEscapes) {
  const auto& c = GetParam();
  const auto s = TableSource::parse(std::string("FIELD A C 20\nFIELD B M 10\nFIELD C C 20\nROWS\n") + c.row + "\n",
                                    "T.txt");
  ASSERT_EQ(s.rows().size(), 1u);
  EXPECT_EQ(s.rows()[0].values, c.values);
  EXPECT_EQ(s.rows()[0].line, 5);
}

// A value ends at a bar that is not escaped, so n bars give n + 1 values and "||" gives three
// blanks. Past the C++ escaping, a\|b holds an escaped bar and stays one value, while in a\\|b the
// pair becomes one backslash and the bar still splits. Spaces belong to the value, but the
// carriage return of a CRLF ending does not.
INSTANTIATE_TEST_SUITE_P(
    TableSource, Rows,
    ::testing::Values(RowCase{"plain", "01|高级|x", {"01", "高级", "x"}},
                      RowCase{"all_blank", "||", {"", "", ""}},
                      RowCase{"blank_middle", "a||c", {"a", "", "c"}},
                      RowCase{"escaped_bar", "a\\|b|m|c", {"a|b", "m", "c"}},
                      RowCase{"escaped_backslash", "a\\\\|m|\\\\", {"a\\", "m", "\\"}},
                      RowCase{"line_break_in_memo", "a|first\\nsecond|c", {"a", "first\nsecond", "c"}},
                      RowCase{"backslash_then_bar", "a\\\\|b|c", {"a\\", "b", "c"}},
                      RowCase{"spaces_kept", " a | b |c ", {" a ", " b ", "c "}},
                      RowCase{"crlf", "a|b|c\r", {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first three bytes are a UTF-8 byte order mark, which must be dropped before the # can be
// seen as the start of the line. Skipped lines still count: FIELD is 2, the blank 3, ROWS 4, "01"
// 5, the comment 6, the spaces 7 and "02" 8.
TEST(TableSource, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const auto s = TableSource::parse(
      "\xEF\xBB\xBF# made for the tests\n"
      "FIELD CODE C 2\n"
      "\n"
      "ROWS\n"
      "01\n"
      "# not a row\n"
      "   \n"
      "02\n",
      "T.txt");
  ASSERT_EQ(s.rows().size(), 2u);
  EXPECT_EQ(s.rows()[0].values[0], "01");
  EXPECT_EQ(s.rows()[0].line, 5);
  EXPECT_EQ(s.rows()[1].values[0], "02");
  EXPECT_EQ(s.rows()[1].line, 8);
}

TEST(TableSource, AcceptsValuesThatFitTheirFields) {
  const auto s = TableSource::parse(
      "FIELD NAME C 4\nFIELD N N 6 2\nFIELD I N 3\nFIELD D D 8\nFIELD L L 1\nROWS\n"
      "高级|-99.50|007|20240229|T\n"
      "ab|999.9|-99|19991231|F\n"
      "||||\n",
      "T.txt");
  ASSERT_EQ(s.rows().size(), 3u);
  EXPECT_EQ(s.rows()[0].values[3], "20240229");
  // A blank is accepted for number, date and logical fields as well as for text.
  EXPECT_EQ(s.rows()[2].values, std::vector<std::string>(5, ""));
}

struct ErrorCase {
  const char* name;
  const char* source;
  int line;
  const char* says;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class Errors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(Errors, NameTheFileAndTheLine) {
  const auto& c = GetParam();
  try {
    TableSource::parse(c.source, "CODE/LEVEL.txt");
    // Reached only when parse returns normally, so a text wrongly accepted fails the test instead
    // of passing unseen.
    FAIL() << "accepted: " << c.source;
  } catch (const SourceError& e) {
    EXPECT_EQ(e.file(), "CODE/LEVEL.txt");
    EXPECT_EQ(e.line(), c.line);
    const std::string what = e.what();
    const std::string where = c.line > 0 ? "CODE/LEVEL.txt:" + std::to_string(c.line) + ": " : "CODE/LEVEL.txt: ";
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(what.rfind(where, 0), 0u) << what;
    EXPECT_NE(what.find(c.says), std::string::npos) << what;
  }
}

// Many cases sit one step past a limit: N 4 allows two decimals, so three are refused; 高级 needs 4
// bytes in GBK against a width of 3; -100 needs 4 places against 3. 1000.5 is six characters as
// typed, but with its two decimals it is 1000.50, seven wide in a field of six. "A" and "a" clash
// because names are stored in upper case, and the second declaration is the one reported. The
// bytes F0 9F 98 80 are one valid UTF-8 character that GBK lacks.
INSTANTIATE_TEST_SUITE_P(
    TableSource, Errors,
    ::testing::Values(
        ErrorCase{"no_field", "# nothing\nROWS\n", 2, "ROWS before any FIELD"},
        ErrorCase{"empty_file", "", 0, "no FIELD"},
        ErrorCase{"unknown_line", "FIELD A C 1\nFIELDS B C 1\n", 2, "expected FIELD or ROWS"},
        ErrorCase{"missing_width", "FIELD A C\n", 1, "FIELD wants"},
        ErrorCase{"unknown_type", "FIELD A X 1\n", 1, "type \"X\""},
        ErrorCase{"width_not_number", "FIELD A C ten\n", 1, "width \"ten\""},
        ErrorCase{"wide_character", "FIELD A C 255\n", 1, "1 to 254"},
        ErrorCase{"wide_number", "FIELD A N 21\n", 1, "1 to 20"},
        ErrorCase{"date_width", "FIELD A D 7\n", 1, "8 wide"},
        ErrorCase{"logical_width", "FIELD A L 2\n", 1, "1 wide"},
        ErrorCase{"memo_width", "FIELD A M 4\n", 1, "10 wide"},
        ErrorCase{"decimals_on_text", "FIELD A C 5 2\n", 1, "only N and F"},
        ErrorCase{"decimals_too_many", "FIELD A N 4 3\n", 1, "two places less"},
        ErrorCase{"bad_name", "FIELD 1A C 1\n", 1, "field name"},
        ErrorCase{"long_name", "FIELD ABCDEFGHIJK C 1\n", 1, "field name"},
        ErrorCase{"twice", "FIELD A C 1\nFIELD a C 2\n", 2, "declared twice"},
        ErrorCase{"too_few_values", "FIELD A C 1\nFIELD B C 1\nROWS\nx|y\nx\n", 5, "1 values for 2 fields"},
        ErrorCase{"too_many_values", "FIELD A C 1\nROWS\nx|y\n", 3, "2 values for 1 fields"},
        ErrorCase{"unknown_escape", "FIELD A C 5\nROWS\na\\tb\n", 3, "unknown escape \\t"},
        ErrorCase{"trailing_backslash", "FIELD A C 5\nROWS\nab\\\n", 3, "at the end of the line"},
        ErrorCase{"text_too_wide", "FIELD A C 3\nROWS\n高级\n", 3, "4 bytes wide"},
        ErrorCase{"not_gbk", "FIELD A C 8\nROWS\n\xF0\x9F\x98\x80\n", 3, "GBK"},
        ErrorCase{"not_gbk_memo", "FIELD A M 10\nROWS\n\xF0\x9F\x98\x80\n", 3, "GBK"},
        ErrorCase{"line_break_in_text", "FIELD A C 8\nROWS\na\\nb\n", 3, "line break"},
        ErrorCase{"not_a_date", "FIELD A D 8\nROWS\n2024-1-1\n", 3, "not a date"},
        ErrorCase{"no_such_day", "FIELD A D 8\nROWS\n20230229\n", 3, "not a date"},
        ErrorCase{"logical_word", "FIELD A L 1\nROWS\nY\n", 3, "not T or F"},
        ErrorCase{"logical_lower", "FIELD A L 1\nROWS\nt\n", 3, "not T or F"},
        ErrorCase{"not_a_number", "FIELD A N 5\nROWS\n1a\n", 3, "not a number"},
        ErrorCase{"half_number", "FIELD A N 5 1\nROWS\n1.\n", 3, "not a number"},
        ErrorCase{"more_decimals", "FIELD A N 6 2\nROWS\n1.505\n", 3, "more decimals"},
        ErrorCase{"number_too_wide", "FIELD A N 6 2\nROWS\n1000.5\n", 3, "does not fit"},
        ErrorCase{"negative_too_wide", "FIELD A N 3\nROWS\n-100\n", 3, "does not fit"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanshan::kit
