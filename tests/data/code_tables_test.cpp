// The sample code tables that come with an installation hold every code to
// which the system gives a meaning of its own. Each case looks at the
// tables as the kit built them.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/installation.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

enum class Holds {
  Some,   // at least one row matches, and its `then` field matches too
  Every,  // at least one row matches, and every such row's `then` field matches
  None,   // no row matches
  First,  // the first row matches, `then` included
};

struct KitCase {
  std::string table;
  std::string field;
  std::string pattern;  // searched in the trimmed field (ECMAScript)
  Holds holds = Holds::Some;
  std::string thenField = {};
  std::string thenPattern = {};
};

std::ostream& operator<<(std::ostream& os, const KitCase& c) {
  return os << c.table << " " << c.field << "~" << c.pattern << " " << c.thenField << "~"
            << c.thenPattern;
}

std::string exact(const std::string& code) { return "^" + code + "$"; }

std::vector<KitCase> codes(const std::string& table, const std::vector<std::string>& list) {
  std::vector<KitCase> out;
  for (const auto& c : list) out.push_back({table, "CODE", exact(c)});
  return out;
}

std::vector<KitCase> kitCases() {
  std::vector<KitCase> cases;
  auto add = [&](std::vector<KitCase> more) { cases.insert(cases.end(), more.begin(), more.end()); };

  add({{"LEVEL.DBF", "CODE", "^01$", Holds::Every, "NAME", "^高级$"},
       {"LEVEL.DBF", "CODE", "^02$", Holds::Every, "NAME", "^中级$"},
       {"LEVEL.DBF", "CODE", "^03$", Holds::Every, "NAME", "^初级$"}});

  add({{"SPECGRP.DBF", "CODE", "^3[0-9][0-9]$"},
       {"SPECGRP.DBF", "CODE", "^1[0-9][0-9]$"},
       {"SPECGRP.DBF", "CODE", "^2[0-9][0-9]$"},
       {"SPECGRP.DBF", "CODE", "^.16$"},
       {"SPECGRP.DBF", "CODE", "^5[0-9][0-9]$", Holds::Every, "NAME", "中小学教师"},
       {"SPECGRP.DBF", "NAME", "中小学教师"},
       {"SPECGRP.DBF", "NAME", "^中专教师"},
       {"SPECGRP.DBF", "RCVTOKEN", "^T$"},
       {"SPECGRP.DBF", "PTYPE", "^P$"},
       {"SPECGRP.DBF", "PTYPE", "^K$"}});
  add(codes("SPECGRP.DBF", {"360", "362", "363", "109", "117", "123", "133", "144", "236", "237",
                            "244", "216"}));

  add(codes("SPEFIELD.DBF", {"351", "411", "432", "433", "541", "542", "543", "544", "545", "581",
                             "716", "751", "752", "753", "754", "755", "756", "757", "758"}));
  for (const char* stage : {"GZ", "CZ", "XX", "YEY", "ZX", "CX", "GCX"})
    cases.push_back({"SPEFIELD.DBF", "XUEDUAN", exact(stage)});

  add(codes("PROFF.DBF", {"120", "125", "149", "150", "187", "220", "224", "225", "243", "249",
                          "250", "259"}));
  for (int check = 1; check <= 25; ++check) {
    cases.push_back({"PROFF.DBF", "CHECKID", exact(std::to_string(check))});
    // The normal-application conditions of that check type.
    cases.push_back({"TJ1.DBF", "PROFFCODE", exact(std::to_string(check)), Holds::Some, "TJ", "."});
  }
  add({{"PROFF.DBF", "TJNIAN", "^2000$"},
       {"PROFF.DBF", "TJNIAN", "^2013$"},
       {"PROFF.DBF", "CODE", ".", Holds::Every, "LEVEL5", "^[0-9]$"},
       {"PROFF1.DBF", "CODE", "^[0-9]{3}$", Holds::Every, "CHECKID", "^[0-9]+$"}});

  add(codes("EDUC.DBF", {"01", "02", "04", "06", "07", "09", "11", "12", "21", "22", "24"}));
  add(codes("CLASS.DBF", {"01", "03", "04", "05", "06", "07"}));
  add(codes("OWNER.DBF", {"04"}));

  add({{"ENGLISH.DBF", "CODE", "^04$", Holds::Every, "NAME", "^年龄免试"},
       {"ENGLISH.DBF", "NAME", "^年龄免试", Holds::Every, "CODE", "^04$"},
       {"ENGLISH.DBF", "CODE", "^05$"},
       {"ENGLISH.DBF", "CODE", "^07$", Holds::None},
       {"COMPUTER.DBF", "CODE", "^02$", Holds::Every, "NAME", "^年龄免试"},
       {"COMPUTER.DBF", "NAME", "^年龄免试", Holds::Every, "CODE", "^02$"},
       {"COMPUTER.DBF", "CODE", "^07$", Holds::None}});

  add({{"NOANS.DBF", "CODE", "^00$", Holds::First, "NAME", "^不需测试$"},
       {"NOANS.DBF", "CODE", "^01$", Holds::Every, "NAME", "^应测试$"},
       {"NOANS.DBF", "CODE", "^02$"},
       {"NOANS.DBF", "CODE", "^05$", Holds::Every, "NAME", "^测试合格$"}});

  // Policy texts by committee key: a committee code whose characters 2-3 are
  // "16" reads the key with "14" there, titles 249 and 250 read "223".
  add({{"TJ2.DBF", "CODE", "^114$", Holds::Some, "PGTJ", "."},
       {"TJ2.DBF", "CODE", "^214$", Holds::Some, "PSTJ", "."},
       {"TJ2.DBF", "CODE", "^223$", Holds::Some, "TJ2013", "."},
       {"TJ2.DBF", "CODE", ".", Holds::Some, "TJ2013", "."}});

  add({{"2021中职专业表.DBF", "CODE1", ".", Holds::Some, "NAME", "."}});
  // The recognition's classes, levels (in stored order "1" to "5") and
  // series (by the first character of the code, and the secondary
  // vocational school teachers with "22" in characters 2-3).
  add({{"DGCLASS.DBF", "CODE", "^1$", Holds::First, "NAME", "^毕业生考核认定$"},
       {"DGLEVEL.DBF", "CODE", "^1$", Holds::First},
       {"DGLEVEL.DBF", "CODE", "^4$", Holds::Every, "NAME", "^初级$"},
       {"DGGRP.DBF", "CODE", "^0[0-9][0-9]$"},
       {"DGGRP.DBF", "CODE", "^1[0-9][0-9]$"},
       {"DGGRP.DBF", "CODE", "^2[0-9][0-9]$"},
       {"DGGRP.DBF", "CODE", "^3[0-9][0-9]$"},
       {"DGGRP.DBF", "CODE", "^5[0-9][0-9]$"},
       {"DGGRP.DBF", "CODE", "^.22$"}});
  add(codes("DGCLASS.DBF", {"2", "3", "4"}));
  add(codes("DGLEVEL.DBF", {"2", "3", "5"}));
  return cases;
}

class ShippedCodeTables : public ::testing::TestWithParam<KitCase> {
 protected:
  static testing::Installation& installation() {
    static testing::Installation inst;
    return inst;
  }
};

TEST_P(ShippedCodeTables, HoldTheCodesTheSystemGivesAMeaning) {
  const KitCase& c = GetParam();
  const table::Table t = table::Table::open(installation().path(".\\CODE\\" + c.table));
  const std::regex where(c.pattern);
  const std::regex then(c.thenPattern.empty() ? std::string(".*") : c.thenPattern);
  auto fieldMatches = [](const table::Record& r, const std::string& field, const std::regex& re) {
    return std::regex_search(text::trim(r.text(field)), re);
  };
  int matching = 0, thenToo = 0, firstRow = 0;
  bool firstMatches = false;
  t.forEach([&](const table::Record& r) {
    const bool isFirst = firstRow++ == 0;
    if (!fieldMatches(r, c.field, where)) return;
    ++matching;
    const bool ok = c.thenField.empty() || fieldMatches(r, c.thenField, then);
    if (ok) ++thenToo;
    if (isFirst) firstMatches = ok;
  });
  switch (c.holds) {
    case Holds::Some: EXPECT_GT(thenToo, 0); break;
    case Holds::Every:
      EXPECT_GT(matching, 0);
      EXPECT_EQ(thenToo, matching);
      break;
    case Holds::None: EXPECT_EQ(matching, 0); break;
    case Holds::First: EXPECT_TRUE(firstMatches); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Sample, ShippedCodeTables, ::testing::ValuesIn(kitCases()));

}  // namespace
}  // namespace lanshan::data
