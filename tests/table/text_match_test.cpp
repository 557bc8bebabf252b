/*
 * Builds a small DBF table on disk and checks that a matcher made by TextMatch gives the same
 * verdict on a record as comparing the decoded field text. SetUp writes the table before the test
 * body runs, and the tests reach it again through open(). One test compares verdicts record by
 * record, one hands matchers to the table's count and locate, and one checks that an unsuitable
 * field or text throws.
 */
#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/strings.h"

namespace lanshan::table {
namespace {

using lanshan::testing::TempDir;

class TextMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Table t = Table::create(dir_ / "T.DBF", {{"CODE", FieldType::Character, 10},
                                             {"NAME", FieldType::Character, 12},
                                             {"AGE", FieldType::Numeric, 3}});
    // Both text fields get the same value, so one list serves CODE and NAME. Records are numbered
    // from 1 in this order, which makes "中华人民" record 6 in the locate test; adding or moving a row
    // changes that number and the expected counts.
    for (const char* v : {"110", "1101", " 11", "", "中华", "中华人民", "11"}) {
      auto r = t.blank();
      r.setText("CODE", v);
      r.setText("NAME", v);
      t.append(r);
    }
  }
  Table open() { return Table::open(dir_ / "T.DBF"); }
  TempDir dir_;
};

struct Case {
  const char* text;
  TextMatch::Kind kind;
};

// For every text and kind, the byte test agrees with the comparison of
// decoded text it stands for, record by record.
TEST_F(TextMatchTest, AgreesWithTheTextComparisons) {
  const Table t = open();
  // The text of seven characters takes 14 bytes in GBK, more than the 10 and 12 bytes of the two
  // fields, so it covers a prefix that no record can hold.
  const Case cases[] = {
      {"11", TextMatch::Kind::Prefix},    {"110", TextMatch::Kind::Prefix},
      {"", TextMatch::Kind::Prefix},      {"中华", TextMatch::Kind::Prefix},
      {"中华人民共和国", TextMatch::Kind::Prefix}, {" 11", TextMatch::Kind::Prefix},
      {"11", TextMatch::Kind::Exact},     {" 11 ", TextMatch::Kind::Exact},
      {"", TextMatch::Kind::Exact},       {"中华", TextMatch::Kind::Exact},
      {"1101", TextMatch::Kind::Exact},
  };
  for (const Case& c : cases) {
    for (const char* field : {"CODE", "NAME"}) {
      const auto match = c.kind == TextMatch::Kind::Prefix ? TextMatch::prefix(t, field, c.text)
                                                           : TextMatch::exact(t, field, c.text);
      t.forEach([&](const Record& r) {
        const bool expected = c.kind == TextMatch::Kind::Prefix
                                  ? text::prefixEquals(r.text(field), c.text)
                                  : text::sameIdentity(r.text(field), c.text);
        EXPECT_EQ(match(r), expected) << field << " \"" << r.text(field) << "\" vs \"" << c.text
                                      << "\"";
      });
    }
  }
}

TEST_F(TextMatchTest, CountsAndLocatesThroughTheEngine) {
  const Table t = open();
  EXPECT_EQ(t.count(TextMatch::prefix(t, "CODE", "11")), 3u);  // 110, 1101, 11
  EXPECT_EQ(t.count(TextMatch::exact(t, "CODE", "11")), 2u);   // " 11" and "11"
  EXPECT_EQ(t.locate(TextMatch::exact(t, "NAME", "中华人民")), std::optional<std::uint32_t>(6));
}

TEST_F(TextMatchTest, RefusesWhatItCannotTest) {
  const Table t = open();
  // The throw is expected while the matcher is being built, before it sees a record. AGE does
  // exist, but it is numeric, so its case differs from the unknown name.
  EXPECT_THROW(TextMatch::prefix(t, "NOPE", "1"), TableError);
  EXPECT_THROW(TextMatch::exact(t, "AGE", "1"), TableError);
  EXPECT_THROW(TextMatch::prefix(t, "NAME", "\xF0\x9F\x98\x80"), TableError);  // an emoji
}

}  // namespace
}  // namespace lanshan::table
