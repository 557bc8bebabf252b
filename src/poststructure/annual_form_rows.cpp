/*
 * Cuts the packed lines of the work record into six-character cells and lays them out as text rows
 * under the field names a template uses. Both forms go the same way: lineField() names the record
 * field, numbers() cuts it, and the labels are put in front. Each row must carry as many values as
 * there are field names, in the same order.
 */
#include "poststructure/annual_form_rows.h"

#include <cstdio>

namespace lanshan::poststructure {
namespace {

constexpr const char* kForm1Labels[14] = {
    "设置岗位数", "已聘数", "空岗数", "设置岗位数", "已聘数", "空岗数", "设置岗位数",
    "已聘数",     "空岗数", "设置岗位数", "已聘助理级数", "已聘员级数", "空岗数", "已聘总数"};
constexpr const char* kForm1Levels[14] = {"正高", "", "", "副高", "", "", "中级",
                                          "",     "", "初级", "", "", "", "合计"};

QString field(int n) { return QString::asprintf("N%02d", n); }

// Returns exactly `count` strings even when the value is short: cells past its end are empty, so
// later columns keep their places. Cell 2, for example, covers the characters at offsets 12 to 17.
QStringList numbers(std::string_view raw, int count) {
  QStringList out;
  for (int i = 0; i < count; ++i) {
    const std::size_t from = static_cast<std::size_t>(i) * 6;
    out << (from < raw.size() ? QString::fromLatin1(raw.substr(from, 6).data(),
                                                    static_cast<int>(raw.substr(from, 6).size()))
                                    .trimmed()
                              : QString());
  }
  return out;
}

std::string lineField(int n) {
  char name[8];
  std::snprintf(name, sizeof name, "ST%02d", n);
  return name;
}

}  // namespace

report::MemoryRowSource AnnualFormRows::form1(const table::Record& work) {
  QStringList fields{"LEVEL", "LABEL"};
  for (int n = 1; n <= 26; ++n) fields << field(n);
  report::MemoryRowSource rows(fields);
  for (int line = 0; line < 14; ++line) {
    QStringList row{QString::fromUtf8(kForm1Levels[line]), QString::fromUtf8(kForm1Labels[line])};
    row << numbers(work.raw(lineField(line + 2)), 26);
    rows.addRow(row);
  }
  return rows;
}

report::MemoryRowSource AnnualFormRows::form2(const table::Record& work,
                                              const std::vector<std::string>& typeNames,
                                              const std::array<std::array<long long, 5>, 14>& tel) {
  QStringList fields{"LABEL"};
  for (int n = 1; n <= 22; ++n) fields << field(n);
  report::MemoryRowSource rows(fields);
  for (int line = 0; line < 14; ++line) {
    const QString label = line == 13 ? QStringLiteral("合计")
                          : line < static_cast<int>(typeNames.size())
                              ? QString::fromStdString(typeNames[line])
                              : QString::number(line + 1);
    QStringList row{label};
    // Form 2 starts one field later, at ST03, and ends at ST16. The 17 figures fill N01 to N17 and
    // the TEL counts N18 to N22.
    row << numbers(work.raw(lineField(line + 3)), 17);
    for (long long n : tel[line]) row << QString::number(n);
    rows.addRow(row);
  }
  return rows;
}

}  // namespace lanshan::poststructure
