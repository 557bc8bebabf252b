// Fields found by name whatever the case asked, among layouts long enough
// that names share their places in the table of names.
#include "table/field_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lanshan::table::detail {
namespace {

// Lays the fields end to end, 4 bytes each: three names get the offsets 1, 5 and 9. Offset 0 is
// left out because a dBASE record begins with its deletion flag.
std::vector<Field> fieldsNamed(const std::vector<std::string>& names) {
  std::vector<Field> fields;
  int offset = 1;
  for (const std::string& name : names) {
    fields.push_back(Field{name, FieldType::Character, 4, 0, offset});
    offset += 4;
  }
  return fields;
}

TEST(FieldNames, FindsEveryFieldWhateverTheCaseAndNothingElse) {
  std::vector<std::string> names = {"ID", "IDX", "NAME", "Name2", "GRADDATE1", "GRADDATE2", "X"};
  // F0 to F59 take the indexes 7 to 66, which is why "F6" is found at 13 below and "F60" is not
  // found.
  for (int i = 0; i < 60; ++i) names.push_back("F" + std::to_string(i));
  const FieldNames byName(fieldsNamed(names));
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string lower = names[i];
    // tolower is defined only for unsigned char values and EOF, hence the inner cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(byName.find(names[i]), int(i)) << names[i];
    EXPECT_EQ(byName.find(lower), int(i)) << lower;
    EXPECT_EQ(byName.find(names[i] + "  "), int(i)) << "blanks after " << names[i];
  }
  // Near misses: a prefix, a longer name or a blank in front finds nothing, although blanks after
  // a name are ignored.
  const struct {
    const char* asked;
    int found;
  } cases[] = {
      {"NAME2", 3}, {"name2", 3}, {"Id", 0}, {"I", -1}, {"IDXX", -1}, {" ID", -1},
      {"", -1},     {"F60", -1},  {"F6", 13}, {"姓名", -1}, {"GRADDATE", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(byName.find(c.asked), c.found) << "\"" << c.asked << "\"";
}

// The three names differ in case alone, so asking for "code" gives index 0 even though index 2
// matches it exactly.
TEST(FieldNames, OfTwoNamesDifferingInCaseTheFirstIsFound) {
  const FieldNames byName(fieldsNamed({"Code", "CODE", "code"}));
  EXPECT_EQ(byName.find("CODE"), 0);
  EXPECT_EQ(byName.find("code"), 0);
  EXPECT_EQ(FieldNames().find("CODE"), -1) << "an empty layout";
}

}  // namespace
}  // namespace lanshan::table::detail
