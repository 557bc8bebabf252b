/*
 * Holds the rules behind the own-unit forms, apart from any window: which inputs are missing, when
 * a postcode is complete, how a list table becomes rows and how a stored code finds its row. An
 * empty result from ownUnitErrors lets the form go on to save.
 */
#include "admin/own_unit_checks.h"

#include "admin/unit_code.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::admin {

std::vector<std::string> ownUnitErrors(const OwnUnitInput& input, OwnUnitKind form) {
  std::vector<std::string> lines;
  if (!input.unitChosen)
    lines.push_back(form == OwnUnitKind::Entry ? "主管部门没有选择，请选择！"
                                               : "部门(单位)没有选择，请选择！");
  if (text::trim(input.address).empty()) lines.push_back("地址没有输入，请输入！");
  // Only emptiness is tested here; the six-digit rule is postcodeComplete, which the form attaches
  // to the field itself.
  if (text::trim(input.post).empty()) lines.push_back("邮政编码没有输入，请输入！");
  if (text::trim(input.tel).empty()) lines.push_back("联系电话没有输入，请输入！");
  if (text::trim(input.person).empty()) lines.push_back("联系人没有输入，请输入！");
  return lines;
}

std::string joinErrorLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) {
    if (!out.empty()) out += '\r';
    out += line;
  }
  return out;
}

bool postcodeComplete(std::string_view post) {
  const std::string p = text::trim(post);
  // " 100000 " passes after trimming; "10000" fails on its length.
  return p.size() == 6 && text::isAllDigits(p);
}

std::vector<UnitRow> loadUnitRows(const std::filesystem::path& list) {
  std::vector<UnitRow> rows;
  try {
    const auto t = data::TableCatalogue::openFile(list, table::Access::Shared);
    t.forEach([&](const table::Record& r) {
      // A name that does not convert from GBK is left empty, but the row is kept with its code.
      rows.push_back({text::trim(r.text("CODE")), text::fromGbk(r.raw("NAME")).value_or("")});
    });
  } catch (const table::TableError& e) {
    if (e.kind() != table::ErrorKind::NotFound) throw;
  }
  return rows;
}

int rowForCode(const std::vector<UnitRow>& rows, std::string_view storedCode) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rowFitsCode(rows[i].code, storedCode)) return static_cast<int>(i);
  return -1;
}

}  // namespace lanshan::admin
